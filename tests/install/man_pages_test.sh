#!/usr/bin/env bash
# The manual pages keep step with the programs: every command that tovelin-cli --help lists
# has its entry among the page's COMMANDS and no entry is left of a command that is gone,
# every switch of tovelin --help is among its OPTIONS, the environment the app reads is
# described, the files are named by the variables that place them, and man renders both
# pages without a warning.
# Usage: man_pages_test.sh BUILD_DIR
build_dir="$1"
. "$(dirname "$0")/common.sh"

pages="$build_dir/doc"
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# The lines of section $2 of page $1, without the heading.
section() {
  sed -n "/^\.SH $2\$/,/^\.SH /{/^\.SH /d;p}" "$1"
}

# The words that the lines after each .TP of section $2 in page $1 start with, as plain text:
# ".BI import\-event " FILE"" gives import-event.
entries() {
  section "$1" "$2" | sed -n '/^\.TP$/{n;p}' |
    sed -E 's/^\.[A-Z]+ +"?//; s/\\-/-/g; s/[ ",].*$//'
}

echo "== tovelin-cli"
help="$("${headless[@]}" "$build_dir/tovelin-cli" --help)" || fail "tovelin-cli --help fails"
listed="$(printf '%s\n' "$help" | sed -n '/^Commands:/,${s/^  \([a-z][a-z-]*\) .*/\1/p}' | sort -u)"
[ -n "$listed" ] || fail "tovelin-cli --help lists no commands"
described="$(entries "$pages/tovelin-cli.1" COMMANDS | sort -u)"
missing="$(comm -23 <(printf '%s\n' "$listed") <(printf '%s\n' "$described"))"
[ -z "$missing" ] || fail "tovelin-cli(1) lacks the commands: $(echo $missing)"
gone="$(comm -13 <(printf '%s\n' "$listed") <(printf '%s\n' "$described"))"
[ -z "$gone" ] || fail "tovelin-cli(1) describes commands that --help does not list: $(echo $gone)"
echo "commands: $(echo $listed)"

echo "== tovelin"
help="$("${headless[@]}" "$build_dir/tovelin" --help)" || fail "tovelin --help fails"
switches="$(printf '%s\n' "$help" | grep -oE '^  (-[a-z-]+)(, -[a-z-]+)*' | tr ',' '\n' |
  sed 's/^ *//' | sort -u)"
[ -n "$switches" ] || fail "tovelin --help lists no switches"
options="$(entries "$pages/tovelin.1" OPTIONS | sort -u)"
for switch in $switches; do
  # -h is the short form of --help, which the page describes.
  [ "$switch" = -h ] && continue
  printf '%s\n' "$options" | grep -qxF -- "$switch" || fail "tovelin(1) lacks the option $switch"
done
echo "switches: $(echo $switches)"

environment="$(entries "$pages/tovelin.1" ENVIRONMENT)"
for variable in LANGUAGE LC_ALL LC_MESSAGES LANG XDG_DATA_HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR; do
  section "$pages/tovelin.1" ENVIRONMENT | grep -q "^\.BR\? .*\b$variable\b" ||
    fail "tovelin(1) says nothing of $variable"
done
[ -n "$environment" ] || fail "tovelin(1) has no ENVIRONMENT"
section "$pages/tovelin-cli.1" ENVIRONMENT | grep -q '^\.B XDG_DATA_HOME$' ||
  fail "tovelin-cli(1) says nothing of XDG_DATA_HOME"

for page in tovelin tovelin-cli; do
  # A file is placed by its variable; the default folder is said where the variable is.
  files="$(section "$pages/$page.1" FILES | sed -n '/^\.TP$/{n;p}')"
  [ -n "$files" ] || fail "$page(1) names no files"
  if printf '%s\n' "$files" | grep -v '^\.I \$XDG_[A-Z_]*_HOME/'; then
    fail "$page(1) names a file by a fixed folder rather than by its variable"
  fi
  # What man itself says about the page: nothing.
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$pages/$page.1" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "man warns about $page(1): $warnings"
done

echo "PASS"
