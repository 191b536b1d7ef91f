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
check_output "tovelin --help" "Usage: tovelin [-demo [-seat]] [FILE.tovelin...]" \
  "${headless[@]}" "$root/bin/tovelin" --help
check_output "tovelin --help" "  --version   print the version and exit" \
  "${headless[@]}" "$root/bin/tovelin" --help
check_output "tovelin-cli --help" "       tovelin-cli --version" \
  "${headless[@]}" "$root/bin/tovelin-cli" --help

# The version wins over the start-up switches, before anything is loaded or written.
check_output "tovelin -demo --version" "tovelin $version" \
  "${headless[@]}" "$root/bin/tovelin" -demo --version
[ ! -e "$XDG_DATA_HOME/Tovelin" ] || fail "--version touched the plans folder"

echo "PASS"
