# What a service script does when its service cannot be started. Under CI=true the run fails (with
# the end of the service's log); elsewhere it goes on without the service, whose variable is
# unset, so the tests that need it skip.
# vt_service_failed NAME LOG VARIABLE MESSAGE
vt_service_failed() {
  local name="$1" log="$2" variable="$3" message="$4"
  echo "$name: $message" >&2
  if [[ "${CI:-}" == "true" ]]; then
    [[ -f "$log" ]] && tail -n 40 "$log" >&2
    exit 1
  fi
  echo "$name: continuing without it (tests that need it skip)" >&2
  unset "$variable"
}
