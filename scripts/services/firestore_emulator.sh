# Sourced by scripts/test.sh and scripts/run.sh: starts the Cloud Firestore emulator (Debian
# package google-cloud-cli-firestore-emulator, on Java 17) on 127.0.0.1 at a free port as its own
# process group, waits until it serves, appends the group's leader to `pids` (the caller ends the
# whole group: the launcher script leaves its Java child running when only the script is ended)
# and exports FIRESTORE_EMULATOR_HOST. Under CI=true an emulator that is missing or does not
# start fails the run; elsewhere the run goes on without it (the tests that need it skip).
# An emulator already named by FIRESTORE_EMULATOR_HOST and answering is used as it is.
# VT_FIRESTORE_EMULATOR may name the launcher (cloud_firestore_emulator) of another SDK folder.
# The launcher found is exported as VT_FIRESTORE_EMULATOR_LAUNCHER, for the tests that run an
# emulator of their own (one they stop and start again with its data).

# shellcheck source=scripts/lib/service_failure.bash
source "$here/scripts/lib/service_failure.bash"

vt_firestore_emulator_package="google-cloud-cli-firestore-emulator"
vt_firestore_emulator_log="${build:-$here/build}/emulators/firestore.log"

# The launcher of the installed emulator, or nothing.
vt_firestore_emulator_launcher() {
  local candidates=()
  [[ -n "${VT_FIRESTORE_EMULATOR:-}" ]] && candidates+=("$VT_FIRESTORE_EMULATOR")
  local gcloud
  if gcloud="$(command -v gcloud 2>/dev/null)"; then
    candidates+=("$(dirname "$(dirname "$(readlink -f "$gcloud")")")/platform/cloud-firestore-emulator/cloud_firestore_emulator")
  fi
  candidates+=(/usr/lib/google-cloud-sdk/platform/cloud-firestore-emulator/cloud_firestore_emulator)
  local c
  for c in "${candidates[@]}"; do
    if [[ -x "$c" ]]; then
      echo "$c"
      return 0
    fi
  done
  return 1
}

# The emulator answers plain HTTP on its port ("Ok" at /) once it serves gRPC there too.
vt_firestore_emulator_answers() {  # host:port
  local host="${1%:*}" port="${1##*:}" status
  status=$(timeout 2 bash -c '
    exec 3<>"/dev/tcp/$0/$1" || exit 1
    printf "GET / HTTP/1.0\r\nHost: %s:%s\r\n\r\n" "$0" "$1" >&3
    IFS= read -r line <&3 && echo "$line"' "$host" "$port" 2>/dev/null) || return 1
  [[ "$status" == HTTP/1.?\ 200* ]]
}

# A port that nothing on 127.0.0.1 listens on now (the kernel's choice of a free one).
vt_firestore_emulator_free_port() {
  if command -v python3 >/dev/null 2>&1; then
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
  else
    node -e 'const s = require("net").createServer(); s.listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); });'
  fi
}

vt_firestore_emulator_fail() {
  vt_service_failed "firestore emulator" "$vt_firestore_emulator_log" FIRESTORE_EMULATOR_HOST "$1"
}

vt_firestore_emulator_start() {
  local found
  if found="$(vt_firestore_emulator_launcher)"; then export VT_FIRESTORE_EMULATOR_LAUNCHER="$found"; fi
  if [[ -n "${FIRESTORE_EMULATOR_HOST:-}" ]] && vt_firestore_emulator_answers "$FIRESTORE_EMULATOR_HOST"; then
    echo "firestore emulator: using the one at $FIRESTORE_EMULATOR_HOST"
    return 0
  fi
  rm -f "$vt_firestore_emulator_log"
  local launcher
  if ! launcher="$(vt_firestore_emulator_launcher)"; then
    vt_firestore_emulator_fail "the Cloud Firestore emulator is not installed (Debian package $vt_firestore_emulator_package)"
    return 0
  fi
  if ! command -v "${JAVA:-java}" >/dev/null 2>&1; then
    vt_firestore_emulator_fail "the Cloud Firestore emulator needs Java 17 (Debian package openjdk-17-jre-headless), which is not installed"
    return 0
  fi
  local data_dir
  data_dir="$(dirname "$vt_firestore_emulator_log")"
  mkdir -p "$data_dir"

  # The port is free when chosen; another program may take it before the emulator binds it, so a
  # start that ends early is tried again on another port.
  local try port pid host deadline
  for try in 1 2 3; do
    port="$(vt_firestore_emulator_free_port)"
    host="127.0.0.1:$port"
    : >"$vt_firestore_emulator_log"
    (cd "$data_dir" && exec setsid "$launcher" start --host=127.0.0.1 --port="$port" \
        --project_id=demo-vantrel >"$vt_firestore_emulator_log" 2>&1 </dev/null) &
    pid=$!
    deadline=$((SECONDS + 60))
    while ! vt_firestore_emulator_answers "$host"; do
      if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" 2>/dev/null || true
        kill -- "-$pid" 2>/dev/null || true
        pid=""
        break
      fi
      if ((SECONDS >= deadline)); then
        kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
        vt_firestore_emulator_fail "no answer within 60 s (package $vt_firestore_emulator_package, log: $vt_firestore_emulator_log)"
        return 0
      fi
      sleep 0.2
    done
    if [[ -n "$pid" ]]; then
      pids+=("$pid")
      export FIRESTORE_EMULATOR_HOST="$host"
      echo "firestore emulator: ready at $host"
      return 0
    fi
  done
  vt_firestore_emulator_fail "the emulator exited during start-up (package $vt_firestore_emulator_package, log: $vt_firestore_emulator_log)"
}

vt_firestore_emulator_start
