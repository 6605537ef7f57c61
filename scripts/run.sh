#!/usr/bin/env bash
# Sets up, builds and starts the app (with the local emulators as its backend).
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

for svc in "$here"/scripts/services/*.sh; do
  [[ -f "$svc" ]] || continue
  # shellcheck source=/dev/null
  source "$svc"
done

# Without a display (a bare server), open the window on a private Xvfb display.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  export DISPLAY=:77
  Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  echo "run: no display found; the window opens on Xvfb $DISPLAY"
fi
"$build/bin/vantrel" "$@"
