#!/usr/bin/env bash
# Runs a command with a temporary folder of its own (TMPDIR, which QDir::tempPath() and
# QTemporaryDir follow) and fails when the command leaves anything there, even if it passed.
# The toolkit's runtime folder goes elsewhere: it is the session's, not the command's.
# The command's exit status passes through otherwise (a skip stays a skip).
set -uo pipefail
base="$(mktemp -d "${TMPDIR:-/tmp}/leaves_no_temporary_files.XXXXXX")"
trap 'rm -rf "$base"' EXIT
mkdir -m 700 "$base/tmp" "$base/runtime"
[[ -n "${XDG_RUNTIME_DIR:-}" ]] || export XDG_RUNTIME_DIR="$base/runtime"
TMPDIR="$base/tmp" "$@"
status=$?
left="$(cd "$base/tmp" && find . -mindepth 1 -maxdepth 2 | sort)"
if [[ -n "$left" ]]; then
  echo "leaves_no_temporary_files: $1 left in its temporary folder:" >&2
  echo "$left" | sed 's/^/  /' >&2
  ((status == 0)) && status=1
fi
exit "$status"
