#!/usr/bin/env bash
# A second start on X11 hands its startup id to the app already open, which
# puts it on its window and tells the launcher, on the root window, that the
# start is over.
# Usage: startup_notice_test.sh PATH/TO/tovelin  (run on a private X server)
set -euo pipefail
app="$1"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
scratch="$(mktemp -d "${TMPDIR:-/tmp}/tovelin-startup-test.XXXXXX")"
children=()
stop() {
  for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${children[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap stop EXIT
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" XDG_CONFIG_HOME="$scratch/home/config"
export XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN

# Launchers watch the root window for these messages.
stdbuf -oL xev -root -event property >"$scratch/root.log" 2>&1 &
children+=($!)
"$app" >"$scratch/first.log" 2>&1 &
first=$!
children+=("$first")
for _ in $(seq 200); do
  window="$(xdotool search --all --pid "$first" --name '^Tovelin' 2>/dev/null | head -n 1)" || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "the first app shows no window: $(cat "$scratch/first.log")"

# Without an id nothing is announced as over.
"$app" || fail "a second start without an id exits with $?"
sleep 0.5
! grep -q _NET_STARTUP_INFO "$scratch/root.log" || fail "a start without an id was ended"

id="launcher-42-host-tovelin-0_TIME777"
DESKTOP_STARTUP_ID="$id" "$app" || fail "the second start exits with $?"
for _ in $(seq 50); do
  grep -q "_NET_STARTUP_INFO_BEGIN" "$scratch/root.log" && break
  sleep 0.1
done
grep -q "_NET_STARTUP_INFO_BEGIN" "$scratch/root.log" || fail "the launcher was not told"
xprop -id "$window" _NET_STARTUP_ID | grep -qxF "_NET_STARTUP_ID(UTF8_STRING) = \"$id\"" ||
  fail "the window does not carry the start's id: $(xprop -id "$window" _NET_STARTUP_ID)"
echo "PASS"
