# Shared by the install tests: a private scratch folder per test, removed on exit, and a
# way to fail with a reason. Each test gets its own folder so that ctest --parallel runs
# them side by side without one touching another's files.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch="$(mktemp -d "${TMPDIR:-/tmp}/tovelin-install-test.XXXXXX")"
cleanup_steps=()
cleanup() {
  local step
  for step in "${cleanup_steps[@]}"; do eval "$step" || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# Nothing a test runs may reach the user's own plans or settings.
export HOME="$scratch/home"
export XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_CACHE_HOME="$scratch/home/.cache"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Installs the build tree into $1 (a prefix inside the scratch folder).
install_tree() {
  cmake --install "$build_dir" --prefix "$1" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }
}

# The value of KEY in the [Desktop Entry] group of desktop file $1.
desktop_key() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1" | head -n 1
}

# Runs a validator and fails unless it exits 0 with no line of errors or warnings.
expect_clean() {
  local what="$1" out
  shift
  if ! out="$("$@" 2>&1)"; then
    printf '%s\n' "$out" >&2
    fail "$what rejects it"
  fi
  printf '%s\n' "$out"
  if printf '%s\n' "$out" | grep -Eq '^(E|W): |: (error|warning): '; then
    fail "$what reports errors or warnings"
  fi
}
