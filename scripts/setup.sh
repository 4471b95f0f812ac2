#!/usr/bin/env bash
# Installs the Debian packages Nilara builds with, when they are missing.
set -euo pipefail
packages=(g++ cmake make pkg-config libpugixml-dev libzip-dev libboost-math-dev libgtest-dev
          libbenchmark-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools libxml2-utils python3
          fonts-dejavu-core fonts-liberation2 locales poppler-utils clang-format
          desktop-file-utils appstream dpkg-dev librsvg2-bin libglib2.0-bin file
          libxlsxwriter-dev python3-openpyxl qt6-svg-dev python3-numpy python3-pandas procps
          libeigen3-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
