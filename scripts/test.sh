#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. Services the tests need (emulators, Xvfb) are
# started here on 127.0.0.1 and stopped on exit.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VT_BUILD_DIR:-$here/build}"

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# Services: each scripts/services/*.sh is sourced and may append to pids and export variables.
for svc in "$here"/scripts/services/*.sh; do
  [[ -f "$svc" ]] || continue
  # shellcheck source=/dev/null
  source "$svc"
done

cd "$build"
ctest --output-on-failure -j"${VT_TEST_JOBS:-8}" "$@"
