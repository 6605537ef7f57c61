# Sourced by scripts/test.sh and scripts/run.sh: starts the Authentication emulator on 127.0.0.1,
# waits until it answers, appends its process-group leader to `pids` and exports
# FIREBASE_AUTH_EMULATOR_HOST. Under CI=true an emulator that does not start fails the run;
# elsewhere the run goes on without it (the tests that need it skip).
# An emulator already named by FIREBASE_AUTH_EMULATOR_HOST and answering is used as it is.

# shellcheck source=scripts/lib/service_failure.bash
source "$here/scripts/lib/service_failure.bash"

vt_auth_emulator_dir="$here/tools/auth-emulator"
vt_auth_emulator_log="${build:-$here/build}/emulators/auth.log"

vt_auth_emulator_answers() {  # host:port
  node -e '
    const ctl = new AbortController();
    setTimeout(() => ctl.abort(), 2000);
    fetch("http://" + process.argv[1] + "/", { signal: ctl.signal })
      .then((r) => r.json())
      .then((j) => process.exit(j && j.authEmulator && j.authEmulator.ready ? 0 : 1))
      .catch(() => process.exit(1));' "$1" >/dev/null 2>&1
}

vt_auth_emulator_fail() { vt_service_failed "auth emulator" "$vt_auth_emulator_log" FIREBASE_AUTH_EMULATOR_HOST "$1"; }

vt_auth_emulator_start() {
  if [[ -n "${FIREBASE_AUTH_EMULATOR_HOST:-}" ]] && vt_auth_emulator_answers "$FIREBASE_AUTH_EMULATOR_HOST"; then
    echo "auth emulator: using the one at $FIREBASE_AUTH_EMULATOR_HOST"
    return 0
  fi
  local firebase="$vt_auth_emulator_dir/node_modules/.bin/firebase"
  if [[ ! -x "$firebase" ]]; then
    vt_auth_emulator_fail "firebase-tools is not installed (run scripts/setup.sh)"
    return 0
  fi

  # Free ports for the emulator, its hub and its log stream (the defaults may be taken by
  # another run on this machine); the committed firebase.json with those ports.
  local ports
  ports=$(node -e '
    const net = require("net");
    const pick = (preferred) => new Promise((resolve) => {
      const s = net.createServer();
      s.once("error", () => { const t = net.createServer(); t.listen(0, "127.0.0.1", () => { const p = t.address().port; t.close(() => resolve(p)); }); });
      s.listen(preferred, "127.0.0.1", () => { const p = s.address().port; s.close(() => resolve(p)); });
    });
    (async () => { const a = await pick(9099), h = await pick(4400), l = await pick(4500); console.log(a, h, l); })();')
  read -r vt_auth_port vt_hub_port vt_logging_port <<<"$ports"
  local config_dir
  config_dir="$(dirname "$vt_auth_emulator_log")"
  mkdir -p "$config_dir"
  node -e '
    const fs = require("fs");
    const [src, dst, auth, hub, logging] = process.argv.slice(1);
    const c = JSON.parse(fs.readFileSync(src, "utf8"));
    c.emulators.auth.port = Number(auth);
    c.emulators.hub = { host: "127.0.0.1", port: Number(hub) };
    c.emulators.logging = { host: "127.0.0.1", port: Number(logging) };
    fs.writeFileSync(dst, JSON.stringify(c, null, 2));' \
    "$vt_auth_emulator_dir/firebase.json" "$config_dir/auth-firebase.json" \
    "$vt_auth_port" "$vt_hub_port" "$vt_logging_port"

  # Its own process group, so that the clean-up of the calling script stops all of it.
  (cd "$config_dir" && exec setsid "$firebase" emulators:start --only auth \
      --project demo-vantrel --config "$config_dir/auth-firebase.json" \
      >"$vt_auth_emulator_log" 2>&1 </dev/null) &
  local pid=$!
  pids+=("$pid")

  local host="127.0.0.1:$vt_auth_port" deadline=$((SECONDS + 60))
  until vt_auth_emulator_answers "$host"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      vt_auth_emulator_fail "the emulator exited during start-up (log: $vt_auth_emulator_log)"
      return 0
    fi
    if ((SECONDS >= deadline)); then
      kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
      vt_auth_emulator_fail "no answer within 60 s (log: $vt_auth_emulator_log)"
      return 0
    fi
    sleep 0.5
  done
  export FIREBASE_AUTH_EMULATOR_HOST="$host"
  echo "auth emulator: ready at $host"
}

vt_auth_emulator_start
