#!/usr/bin/env bash
# Installs everything the project needs on Debian 12. Safe to rerun: it installs only what is missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  build-essential cmake ninja-build pkg-config git clang
  qt6-base-dev qt6-base-dev-tools qt6-pdf-dev qt6-charts-dev qt6-qpa-plugins libgl-dev
  qcoro-qt6-dev libsqlite3-dev nlohmann-json3-dev qtkeychain-qt6-dev
  libgrpc++-dev libprotobuf-dev protobuf-compiler protobuf-compiler-grpc
  fonts-noto-cjk fonts-inter fonts-material-design-icons-iconfont fonts-noto-color-emoji
  xvfb xauth x11-utils imagemagick poppler-utils
  libxcb1-dev xdg-utils
  dbus-daemon gnome-keyring
  libbenchmark-dev
  openjdk-17-jre-headless
)
# Node.js and npm for the local emulators: Debian's packages unless the machine already has them
# (a Node.js from another source brings its own npm, and Debian's npm would conflict with it).
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

# npm tools (local emulators) live in tools/<name>/ with a committed lock file.
for dir in "$here"/tools/*/; do
  [[ -f "$dir/package-lock.json" ]] || continue
  if [[ ! -d "$dir/node_modules" || "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]]; then
    echo "setup: npm ci in ${dir#"$here"/}"
    (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  fi
done

# The Cloud Firestore emulator that the tests and scripts/run.sh use comes with the Cloud SDK's
# Debian package, which Debian's own sources do not carry: it is checked, never fetched here.
firestore_emulator_package=google-cloud-cli-firestore-emulator
if ! dpkg-query -W -f='${Status}' "$firestore_emulator_package" 2>/dev/null | grep -q "install ok installed"; then
  if apt-cache show "$firestore_emulator_package" >/dev/null 2>&1; then
    echo "setup: installing $firestore_emulator_package"
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$firestore_emulator_package" ||
      echo "setup: could not install $firestore_emulator_package" >&2
  else
    echo "setup: the Cloud Firestore emulator is missing: the Debian package $firestore_emulator_package" \
      "is not installed and no configured package source offers it; the cloud tests need it" \
      "(they fail under CI=true and are skipped otherwise), and scripts/run.sh starts the app without it" >&2
  fi
fi
