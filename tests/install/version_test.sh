#!/usr/bin/env bash
# Both installed programs tell their version, the one project(VERSION) sets, and the app
# answers --version and --help without a display.
# Usage: version_test.sh BUILD_DIR VERSION
build_dir="$1" version="$2"
. "$(dirname "$0")/common.sh"

root="$scratch/root/usr"
install_tree "$root"

# No display of any kind, and no platform chosen for Qt.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

check_output() {
  local what="$1" expected="$2" out
  shift 2
  out="$("$@" 2>&1)" || fail "$what exits with $? and says: $out"
  printf '%s\n' "$out" | grep -qxF -- "$expected" || fail "$what says '$out', not '$expected'"
}

check_output "tovelin --version" "tovelin $version" "${headless[@]}" "$root/bin/tovelin" --version
check_output "tovelin-cli --version" "tovelin-cli $version" \
  "${headless[@]}" "$root/bin/tovelin-cli" --version
check_output "tovelin --help" "  --version   print the version and exit" \
  "${headless[@]}" "$root/bin/tovelin" --help
plans_line='Your plans are kept in $XDG_DATA_HOME/Tovelin, by default ~/.local/share/Tovelin.'
for switch in -h --help; do
  check_output "tovelin $switch" "Usage: tovelin [-demo [-seat]] [FILE.tovelin...]" \
    "${headless[@]}" "$root/bin/tovelin" "$switch"
  check_output "tovelin $switch" "$plans_line" "${headless[@]}" "$root/bin/tovelin" "$switch"
  check_output "tovelin-cli $switch" "       tovelin-cli --version" \
    "${headless[@]}" "$root/bin/tovelin-cli" "$switch"
  check_output "tovelin-cli $switch" "$plans_line" "${headless[@]}" "$root/bin/tovelin-cli" "$switch"
done

# The version wins over the start-up switches, before anything is loaded or written.
check_output "tovelin -demo --version" "tovelin $version" \
  "${headless[@]}" "$root/bin/tovelin" -demo --version
[ ! -e "$XDG_DATA_HOME/Tovelin" ] || fail "--version touched the plans folder"

# A switch neither Qt nor the app knows is named on standard error; the app's own switches,
# Qt's (-platform) and a plain file argument are not.
warnings="$scratch/warnings"
"$root/bin/tovelin" -bogus -demo "$scratch/some plans.json" -platform offscreen 2>"$warnings" &
app=$!
cleanup_steps+=("kill $app 2>/dev/null")
for _ in $(seq 1 200); do
  grep -q -- "-bogus" "$warnings" && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
grep -qxF "tovelin: unknown option -bogus is ignored; see tovelin --help" "$warnings" ||
  fail "tovelin -bogus does not warn: $(cat "$warnings")"
if grep -E -- "-demo|-platform|some plans" "$warnings"; then
  fail "tovelin warns about a switch or file it knows"
fi

echo "PASS"
