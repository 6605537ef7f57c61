# Sourced by scripts/test.sh: starts a private Xvfb for the tests that need a real X server and
# exports its display as VT_XVFB_DISPLAY (on failure VT_XVFB_ERROR says why; those tests then fail
# under CI=true and are skipped otherwise). The server's pid joins `pids`, which the test command
# stops on exit; Xvfb removes its socket and lock file when it is terminated.
vt_xvfb_start() {
  local fifo log display pid
  if ! command -v Xvfb >/dev/null 2>&1; then
    export VT_XVFB_ERROR="Xvfb is not installed (scripts/setup.sh installs it)"
    return 0
  fi
  log="$(mktemp -t vt-xvfb.XXXXXX)"
  fifo="$(mktemp -u -t vt-xvfb-display.XXXXXX)"
  mkfifo "$fifo"
  # -displayfd: Xvfb picks a free display itself and writes its number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" >"$log" 2>&1 &
  pid=$!
  display=""
  read -r -t 15 display <"$fifo" || true
  rm -f "$fifo"
  if [[ -z "$display" ]] || ! kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    export VT_XVFB_ERROR="Xvfb did not start: $(tr '\n' ' ' <"$log" | cut -c1-300)"
    rm -f "$log"
    return 0
  fi
  rm -f "$log"
  pids+=("$pid")
  export VT_XVFB_DISPLAY=":$display"
  unset VT_XVFB_ERROR
  echo "services: Xvfb on $VT_XVFB_DISPLAY (pid $pid)"
}

# The run command opens its own display when it needs one.
if [[ "$(basename "${BASH_SOURCE[1]:-}")" != "run.sh" ]]; then
  vt_xvfb_start
fi
unset -f vt_xvfb_start
