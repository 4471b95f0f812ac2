#!/usr/bin/python3
"""Independent figures for the statistics tests: reads a project file with
the standard library, scores and computes with numpy, prints every figure
with 17 significant digits. Usage: expected.py FILE.nlr [F_0.975 F_0.025]
(the F quantiles for Feldt's interval come from R: qf(c(.975, .025), N-1,
(N-1)*(k-1)), as numpy has no F distribution)."""
import statistics
import sys
import xml.etree.ElementTree as ET

import numpy as np

root = ET.parse(sys.argv[1]).getroot()
raw = root.find("Data_Mentah")
key = raw.findtext("Kunci")
k = int(raw.findtext("JumButir"))
m = int(raw.findtext("JumPilihan"))
answers = [(s.findtext("Jwb") or "") for s in raw.iter("Subyek")]
N = len(answers)

def answer(a, i):  # a missing answer is a blank
    return a[i] if i < len(a) else "#"

letters = [chr(ord("a") + i) for i in range(m)]
A = np.array([[answer(a, i).lower() for i in range(k)] for a in answers])
U = (A == np.array([c.lower() for c in key[:k]])).astype(float)
X = U.sum(axis=1)
order = sorted(range(N), key=lambda s: (-X[s], s))
n = round(0.27 * N)  # no tie at .5 here
group = np.full(N, "m")
group[order[:n]] = "u"
group[order[N - n:]] = "l"

mean = X.mean(); s2 = X.var(); sd = X.std(ddof=1)
d = X - mean
m2, m3, m4 = (d**2).mean(), (d**3).mean(), (d**4).mean()
p = U.mean(axis=0)
kr20 = k / (k - 1) * (1 - (p * (1 - p)).sum() / s2)
kr21 = k / (k - 1) * (1 - mean * (k - mean) / (k * s2))
out = dict(mean=mean, sd=sd, min=X.min(), max=X.max(), median=np.median(X),
           skewness=m3 / m2**1.5, kurtosis=m4 / m2**2 - 3, kr20=kr20, kr21=kr21,
           sem=sd * np.sqrt(1 - kr20))
if len(sys.argv) == 4:
    out["kr20_lower"] = 1 - (1 - kr20) * float(sys.argv[2])
    out["kr20_upper"] = 1 - (1 - kr20) * float(sys.argv[3])
for name, value in out.items():
    print(f"test {name} {value:.17g}")

normal = statistics.NormalDist()
for i in range(k):
    u = U[:, i]
    r_pbis = np.corrcoef(u, X)[0, 1]
    r_rest = np.corrcoef(u, X - u)[0, 1]
    pi = p[i]
    r_bis = r_pbis * np.sqrt(pi * (1 - pi)) / normal.pdf(normal.inv_cdf(1 - pi))
    rest = np.delete(U, i, axis=1)
    q = rest.mean(axis=0)
    alpha = (k - 1) / (k - 2) * (1 - (q * (1 - q)).sum() / rest.sum(axis=1).var())
    D = (u[group == "u"].sum() - u[group == "l"].sum()) / n
    blank = np.isin(A[:, i], ["*", "#"]).mean()
    print(f"item {i + 1} p={pi:.17g} d={D:.17g} r_pbis={r_pbis:.17g} r_rest={r_rest:.17g} "
          f"r_bis={r_bis:.17g} alpha={alpha:.17g} blank={blank:.17g}")
    for option in letters + ["*"]:
        chose = np.isin(A[:, i], ["*", "#"]) if option == "*" else A[:, i] == option
        c = chose.astype(float)
        shares = [c[group == g].mean() for g in "uml"]
        r = np.corrcoef(c, X)[0, 1] if 0 < c.sum() < N else float("nan")
        mean_score = X[chose].mean() if chose.any() else float("nan")
        print(f"  option {option} n={int(c.sum())} p={c.mean():.17g} upper={shares[0]:.17g} "
              f"middle={shares[1]:.17g} lower={shares[2]:.17g} mean={mean_score:.17g} r={r:.17g}")

values, counts = np.unique(X, return_counts=True)
below = 0
for value, count in zip(values, counts):
    pr = 100 * (below + count / 2) / N
    z = (value - mean) / sd
    print(f"score {value:g} n={count} pct={100 * count / N:.17g} cum={100 * (below + count) / N:.17g} "
          f"pr={pr:.17g} z={z:.17g} t={50 + 10 * z:.17g}")
    below += count
