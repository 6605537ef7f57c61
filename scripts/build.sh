#!/usr/bin/env bash
# Configures and builds the project into build/ (or $VT_BUILD_DIR).
#   VT_BUILD_TYPE  CMake build type (RelWithDebInfo)
#   VT_WERROR      ON: warnings in our code fail the build (scripts/test.sh sets it under CI=true)
#   VT_SANITIZE    ON: AddressSanitizer and UndefinedBehaviorSanitizer build
#   VT_TARGET      the target to build (all)
#   VT_BUILD_JOBS  parallel compile jobs (the number of cores)
#   VT_CMAKE_ARGS  further arguments for the configuration (split at blanks)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VT_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${VT_BUILD_TYPE:-RelWithDebInfo}" \
  -DVT_WERROR="${VT_WERROR:-OFF}" -DVT_SANITIZE="${VT_SANITIZE:-OFF}" ${VT_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"${VT_BUILD_JOBS:-$(nproc)}" ${VT_TARGET:+--target "$VT_TARGET"}
