#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need; only what is missing.
set -euo pipefail
packages=(g++ cmake ninja-build qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev python3-ezdxf
          clang libclang-rt-14-dev fonts-dejavu-core)
# Qt's own Italian texts: standard buttons and the file and print dialogs.
packages+=(qt6-translations-l10n)
packages+=(poppler-utils)  # pdftotext reads back the printing tests' PDF files
packages+=(locales)        # the tests run under it_IT.UTF-8 as well as C
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The Italian locale, generated alone (the others already made are kept).
if ! locale -a 2>/dev/null | grep -qx 'it_IT\.utf8'; then
  if grep -q '^# *it_IT.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    $sudo_cmd sed -i 's/^# *it_IT.UTF-8 UTF-8/it_IT.UTF-8 UTF-8/' /etc/locale.gen
  elif ! grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'it_IT.UTF-8 UTF-8' | $sudo_cmd tee -a /etc/locale.gen >/dev/null
  fi
  $sudo_cmd locale-gen --keep-existing >/dev/null
  locale -a | grep -qx 'it_IT\.utf8' || { echo "it_IT.UTF-8 not generated" >&2; exit 1; }
fi
