# Sourced by scripts/test.sh and scripts/run.sh: starts the Firestore emulator (gRPC) on
# 127.0.0.1 as its own process group, waits until it accepts connections, appends its pid to
# `pids` and exports FIRESTORE_EMULATOR_HOST. Under CI=true an emulator that does not start fails
# the run; elsewhere the run goes on without it (the tests that need it skip).
# An emulator already named by FIRESTORE_EMULATOR_HOST and answering is used as it is.

# shellcheck source=scripts/lib/service_failure.bash
source "$here/scripts/lib/service_failure.bash"

vt_firestore_emulator_dir="$here/tools/firestore-emulator"
vt_firestore_emulator_log="${build:-$here/build}/emulators/firestore.log"

vt_firestore_emulator_answers() {  # host:port
  local host="${1%:*}" port="${1##*:}"
  timeout 2 bash -c "exec 3<>/dev/tcp/$host/$port" 2>/dev/null
}

vt_firestore_emulator_fail() { vt_service_failed "firestore emulator" "$vt_firestore_emulator_log" FIRESTORE_EMULATOR_HOST "$1"; }

vt_firestore_emulator_start() {
  if [[ -n "${FIRESTORE_EMULATOR_HOST:-}" ]] && vt_firestore_emulator_answers "$FIRESTORE_EMULATOR_HOST"; then
    echo "firestore emulator: using the one at $FIRESTORE_EMULATOR_HOST"
    return 0
  fi
  if [[ ! -d "$vt_firestore_emulator_dir/node_modules/@firestore-emulator/server" ]]; then
    vt_firestore_emulator_fail "@firestore-emulator/server is not installed (run scripts/setup.sh)"
    return 0
  fi
  mkdir -p "$(dirname "$vt_firestore_emulator_log")"
  : >"$vt_firestore_emulator_log"

  # Port 0: the emulator takes a free port and prints it.
  (cd "$vt_firestore_emulator_dir" && exec setsid node start.js 0 \
      >"$vt_firestore_emulator_log" 2>&1 </dev/null) &
  local pid=$!
  pids+=("$pid")

  local host="" deadline=$((SECONDS + 30))
  while true; do
    if [[ -z "$host" ]]; then
      host=$(sed -n 's/^firestore emulator: listening on \(127\.0\.0\.1:[0-9]*\)$/\1/p' \
        "$vt_firestore_emulator_log" | head -n 1)
    fi
    if [[ -n "$host" ]] && vt_firestore_emulator_answers "$host"; then
      break
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      vt_firestore_emulator_fail "the emulator exited during start-up (log: $vt_firestore_emulator_log)"
      return 0
    fi
    if ((SECONDS >= deadline)); then
      kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
      vt_firestore_emulator_fail "no answer within 30 s (log: $vt_firestore_emulator_log)"
      return 0
    fi
    sleep 0.2
  done
  export FIRESTORE_EMULATOR_HOST="$host"
  echo "firestore emulator: ready at $host"
}

vt_firestore_emulator_start
