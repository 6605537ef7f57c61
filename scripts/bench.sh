#!/usr/bin/env bash
# Builds the project and runs every benchmark (or those given by name).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VT_BUILD_DIR:-$here/build}"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
shopt -s nullglob
targets=("$@")
((${#targets[@]})) || targets=("$build"/bench/*)
for b in "${targets[@]}"; do
  [[ -x "$b" ]] || b="$build/bench/$b"
  echo "== $(basename "$b")"
  "$b"
done
