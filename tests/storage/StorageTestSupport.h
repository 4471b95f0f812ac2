// Helpers shared by the project-file tests: a scratch directory per test,
// whole-file reads and writes, and a small valid project to derive cases from.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "workflow/AppObjects.h"

namespace nilara::testing_support {

// A fresh directory under the test temp dir, removed with everything in it.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = ::testing::TempDir() + "nilara-storage-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string File(std::string_view name) const { return (path_ / name).string(); }

    // Names of everything in the directory, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path path_;
};

// Caps the size of any file this process writes, the way a full disk would
// stop a save half way; the signal the cap raises is ignored so that the
// write fails with an error instead.
class FileSizeCap {
  public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = old_;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// `text` with the first occurrence of `from` replaced by `to`; the case is
// broken (and the test fails) when `from` does not occur.
inline std::string Replace(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "'" << from << "' not in the project";
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A valid project as the program writes it: key "ab", two subjects (Ani all
// right, Budi one wrong and one blank), scored with weights 1 and 0.
inline constexpr std::string_view kHeader = R"(<?xml version="1.0"?><NILARA file_version="4.0.1">)";
inline constexpr std::string_view kMentah =
    "<Data_Mentah><Kunci>ab</Kunci><JumSubyek>2</JumSubyek><JumButir>2</JumButir>"
    "<JumPilihan>3</JumPilihan><IsNeedRecalc>0</IsNeedRecalc><Jawaban><JumItem>2</JumItem>"
    "<Subyek><Nama>Ani</Nama><Jwb>ab</Jwb></Subyek>"
    "<Subyek><Nama>Budi</Nama><Jwb>b*</Jwb></Subyek></Jawaban></Data_Mentah>";
inline constexpr std::string_view kSkor =
    "<Data_Skor><Rata2>1</Rata2><SD>1.4142135623731</SD><IsUrutkanBerdSkor>0</IsUrutkanBerdSkor>"
    "<JumButir>2</JumButir><BobotBetul>1</BobotBetul><BobotSalah>0</BobotSalah>"
    "<Skor><JumItem>2</JumItem>"
    "<Subyek><Nama>Ani</Nama><SkorButir>11</SkorButir><SkorAkhir>2</SkorAkhir>"
    "<SkorDibobot>2</SkorDibobot><UrutanAwal>0</UrutanAwal><JumBetul>2</JumBetul>"
    "<JumSalah>0</JumSalah><JumBlank>0</JumBlank></Subyek>"
    "<Subyek><Nama>Budi</Nama><SkorButir>-*</SkorButir><SkorAkhir>0</SkorAkhir>"
    "<SkorDibobot>0</SkorDibobot><UrutanAwal>1</UrutanAwal><JumBetul>0</JumBetul>"
    "<JumSalah>1</JumSalah><JumBlank>1</JumBlank></Subyek></Skor></Data_Skor>";
inline constexpr std::string_view kFooter = "</NILARA>";

inline std::string ValidProject() {
    return std::string(kHeader) + std::string(kMentah) + std::string(kSkor) + std::string(kFooter);
}

// Writes `doc` into a file of `dir` and loads it into `app`.
inline void LoadText(AppObjects& app, const ScratchDir& dir, std::string_view doc) {
    WriteFile(dir.File("load.nlr"), doc);
    app.Engine.Load(dir.File("load.nlr"));
}

// Every field a load fills, one per line, to compare two loads (or a state
// before and after a failed load) as a whole.
// The message of the NilaraError that loading `doc` raises.
inline std::string LoadError(std::string_view doc) {
    ScratchDir dir;
    AppObjects app;
    try {
        LoadText(app, dir, doc);
    } catch (const NilaraError& e) {
        return e.what();
    }
    ADD_FAILURE() << "the load succeeded";
    return {};
}

inline std::string Describe(const AppObjects& app) {
    std::string out;
    auto line = [&out](std::string_view name, const std::string& value) {
        out.append(name).append("=").append(value).append("\n");
    };
    auto number = [](long double v) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.21Lg", v);
        return std::string(buffer);
    };
    const TDataMentah& m = app.Mentah;
    line("Kunci", m.Kunci);
    line("JumSubyek", std::to_string(m.JumSubyek));
    line("JumButir", std::to_string(m.JumButir));
    line("JumPilihan", std::to_string(m.JumPilihan));
    line("IsNeedRecalc", std::to_string(m.IsNeedRecalc));
    line("IsModified", std::to_string(m.IsModified()));
    for (int i = 0; i < m.Count(); ++i)
        line("Jawaban", std::string(m.Items(i).Nama) + "|" + std::string(m.Items(i).Jwb));
    const TDataSkor& s = app.Skor;
    line("Rata2", number(s.Rata2));
    line("SD", number(s.SD));
    line("IsUrutkanBerdSkor", std::to_string(s.IsUrutkanBerdSkor));
    line("Skor.JumButir", std::to_string(s.JumButir));
    line("Bobot", std::to_string(s.BobotBetul) + "/" + std::to_string(s.BobotSalah));
    for (int i = 0; i < s.Count(); ++i) {
        const SubjectScore r = s.Items(i);
        line("Skor", std::string(r.Nama) + "|" + std::string(r.SkorButir) + "|" +
                         number(r.SkorAkhir) + "|" + number(r.SkorDibobot) + "|" +
                         std::to_string(r.UrutanAwal) + "|" + std::to_string(r.JumBetul) + "|" +
                         std::to_string(r.JumSalah) + "|" + std::to_string(r.JumBlank));
    }
    const TKopLaporan& k = app.Kop;
    line("Kop",
         k.Sekolah + "|" + k.MataPelajaran + "|" + k.Kelas + "|" + k.TanggalUjian + "|" + k.Guru);
    for (size_t i = 0; i < app.TeksPilihan.Butir.size(); ++i)
        line("Teks",
             std::to_string(i + 1) + "|" + app.TeksPilihan.ItemLine(static_cast<int>(i + 1)));
    return out;
}

}  // namespace nilara::testing_support
