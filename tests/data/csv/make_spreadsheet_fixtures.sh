#!/usr/bin/env bash
# Regenerates the fixtures in calc/: the UTF-8 guest list opened in
# LibreOffice Calc and saved again as CSV in each encoding and separator the
# importer supports, the way a user's spreadsheet program writes it.
# Needs LibreOffice (Debian: libreoffice-calc-nogui); not run by the tests.
set -euo pipefail
cd "$(dirname "$0")"
command -v soffice >/dev/null || { echo "soffice (LibreOffice) is not installed" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p calc

# Calc's CSV filter options: separator, text delimiter, character set (as
# LibreOffice numbers them: 76 UTF-8, 1 Windows-1252, 2 Mac OS Roman,
# 65535 UTF-16), first line.
save_as() { # source name options
  local out="$work/$2"
  mkdir -p "$out"
  soffice -env:UserInstallation="file://$work/profile" --headless \
    --infilter="CSV:44,34,76,1" \
    --convert-to "csv:Text - txt - csv (StarCalc):$3" --outdir "$out" "$1" >/dev/null
  cp "$out/$(basename "${1%.*}").csv" "calc/$2"
}

save_as source/guests.csv utf8-comma.csv "44,34,76,1"
save_as source/guests.csv windows-1252-semicolon.csv "59,34,1,1"
save_as source/guests.csv mac-roman-comma.csv "44,34,2,1"
save_as source/guests.csv utf16-tab.csv "9,34,65535,1"
save_as source/quoted.csv utf8-quoted.csv "44,34,76,1"
save_as source/quoted.csv utf16-quoted-semicolon.csv "59,34,65535,1"
