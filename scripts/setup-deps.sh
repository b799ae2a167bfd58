#!/usr/bin/env bash
# Installs the Debian packages that building, playing, testing and packaging
# Seatwise need, when they are missing. Safe to run again: it does nothing when all
# packages are present.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config clang-format
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libprotobuf-dev protobuf-compiler
  libsqlite3-dev sqlite3
  nlohmann-json3-dev libcli11-dev libfmt-dev libutfcpp-dev
  libqoi-dev
  libgtest-dev libgmock-dev libbenchmark-dev librapidcheck-dev
  fonts-noto-cjk python3 python3-fonttools
  help2man desktop-file-utils appstream dpkg-dev
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup-deps: installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo -n)
else
  echo "setup-deps: these packages are missing and this user cannot install them:" >&2
  echo "  ${missing[*]}" >&2
  echo "setup-deps: run as root, or: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  # The package lists may be stale on a fresh machine; refresh once and retry.
  "${SUDO[@]}" apt-get update
  "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
