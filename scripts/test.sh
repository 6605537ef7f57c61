#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. Services the tests need (emulators, Xvfb) are
# started here on 127.0.0.1 and stopped on exit. Arguments go to ctest.
#
# Under CI=true (or with VT_STRICT=1) the gates are stricter: warnings in our code are errors,
# and a second build in its own folder ($VT_BUILD_DIR-sanitize) with AddressSanitizer and
# UndefinedBehaviorSanitizer runs the tests of the platform layers and the data core (label
# core_layers) after the whole suite has passed. VT_SANITIZE=1 runs that second build alone too.
# Under the same gates, a Clang build ($VT_BUILD_DIR-thread-safety) checks the thread-safety
# annotations of the platform layers and the data core; VT_THREAD_SAFETY=1 runs it outside CI.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VT_BUILD_DIR:-$here/build}"
sanitize_build="${build}-sanitize"
strict=0
[[ "${CI:-}" == "true" || "${VT_STRICT:-0}" == "1" ]] && strict=1
sanitize="${VT_SANITIZE:-$strict}"
[[ "$sanitize" == "ON" ]] && sanitize=1

bash "$here/scripts/setup.sh"
python3 "$here/scripts/check_includes.py" "$here"

werror=OFF
debug_info=""
if ((strict)); then
  werror=ON
  # Two builds of every test program sit side by side: with line tables only they fit a small disk.
  debug_info="-DVT_LINE_TABLES_ONLY=ON"
fi
VT_BUILD_DIR="$build" VT_WERROR="$werror" VT_SANITIZE=OFF \
  VT_CMAKE_ARGS="${VT_CMAKE_ARGS:-} $debug_info" bash "$here/scripts/build.sh"
if ((strict)) || [[ "${VT_THREAD_SAFETY:-0}" == "1" ]]; then
  # Clang's thread-safety analysis over the platform layers and the data core (findings fail the
  # build). The probe breaks a lock rule on purpose: when it passes, the analysis checks nothing.
  if clang++ -std=c++20 -fsyntax-only -Wthread-safety -Werror=thread-safety -I"$here" \
      "$here/scripts/thread_safety_probe.cpp" 2>/dev/null; then
    echo "test: the thread-safety analysis accepts scripts/thread_safety_probe.cpp, so it is off" >&2
    exit 1
  fi
  VT_BUILD_DIR="${build}-thread-safety" VT_TARGET=vt_thread_safety_check \
    VT_CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DVT_THREAD_SAFETY=ON" bash "$here/scripts/build.sh"
fi
if [[ "$sanitize" == "1" ]]; then
  # Debug: assertions and the thread checks are on.
  VT_BUILD_DIR="$sanitize_build" VT_BUILD_TYPE=Debug VT_WERROR="$werror" VT_SANITIZE=ON \
    VT_CMAKE_ARGS="${VT_CMAKE_ARGS:-} -DVT_LINE_TABLES_ONLY=ON" VT_TARGET=vt_core_tests \
    bash "$here/scripts/build.sh"
fi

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

jobs="${VT_TEST_JOBS:-8}"
# A test that fails runs once more on its own (the emulator suites time real services on a loaded
# machine); the run fails when it fails again. The retried tests are named in the output.
run_suite() {
  local folder="$1"
  shift
  if (cd "$folder" && ctest --output-on-failure -j"$jobs" "$@"); then return 0; fi
  echo "test: rerunning the failed tests once, one at a time:"
  (cd "$folder" && ctest --rerun-failed --output-on-failure -j1)
}
run_suite "$build" "$@"
if [[ "$sanitize" == "1" ]]; then
  echo "test: the tests of the platform layers and the data core under the sanitizers"
  # Leak checking is off: coroutine frames still suspended when a test ends count as leaks.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  run_suite "$sanitize_build" -L '^core_layers$' "$@"
fi
