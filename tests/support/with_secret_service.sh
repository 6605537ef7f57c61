#!/usr/bin/env bash
# Runs a command inside a private D-Bus session that has a GNOME keyring of its own, created and
# unlocked for the run in a throwaway home folder. Both end with the command. Exits 77 (skipped)
# when the tools are missing, except under CI=true, where that fails the run.
set -euo pipefail
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
  echo "with_secret_service: dbus-run-session or gnome-keyring-daemon is missing" >&2
  [[ "${CI:-}" == "true" ]] && exit 1
  exit 77
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" \
  XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# The keyring daemon returns once its login keyring exists and is unlocked; it leaves with the bus.
dbus-run-session -- bash -c \
  'printf "%s" "throwaway-test-keyring" | gnome-keyring-daemon --unlock --components=secrets \
     >/dev/null && "$@"' _ "$@"
