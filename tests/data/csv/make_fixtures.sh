#!/usr/bin/env bash
# Regenerates the encoded guest-list fixtures from the UTF-8 lists in source/.
# The encodings are produced by iconv, not by the program under test, so the
# importer is checked against bytes that another tool wrote.
set -euo pipefail
cd "$(dirname "$0")"

src=source

# Line-ending variants: CR LF as spreadsheet programs on Windows write it, and
# a lone CR as classic Mac OS programs did.
crlf() { sed 's/$/\r/' "$1"; }
cr() { tr '\n' '\r' <"$1"; }

# glibc's iconv writes a little-endian byte-order mark for plain UTF-16 and
# UTF-32 on this machine; the big-endian marks are written by hand.
iconv -f UTF-8 -t UTF-16 "$src/guests.csv" >utf16le-bom.csv
{ printf '\xfe\xff'; iconv -f UTF-8 -t UTF-16BE "$src/guests.csv"; } >utf16be-bom.csv
iconv -f UTF-8 -t UTF-16LE "$src/guests.csv" >utf16le.csv
iconv -f UTF-8 -t UTF-16BE "$src/guests.csv" >utf16be.csv
iconv -f UTF-8 -t UTF-32 "$src/guests.csv" >utf32le-bom.csv
{ printf '\x00\x00\xfe\xff'; iconv -f UTF-8 -t UTF-32BE "$src/guests.csv"; } >utf32be-bom.csv
iconv -f UTF-8 -t UTF-8 "$src/guests.csv" >utf8.csv
{ printf '\xef\xbb\xbf'; iconv -f UTF-8 -t UTF-8 "$src/guests.csv"; } >utf8-bom.csv
cr "$src/guests.csv" | iconv -f UTF-8 -t MACINTOSH >mac-roman-cr.csv

crlf "$src/guests-semicolon.csv" | iconv -f UTF-8 -t CP1252 >windows-1252-semicolon-crlf.csv
crlf "$src/guests-tab.txt" | iconv -f UTF-8 -t UTF-16 >utf16le-bom-tab-crlf.txt
crlf "$src/quoted.csv" >quoted-crlf.csv

# A UTF-16 file cut off in the middle of a character.
head -c -1 utf16le-bom.csv >truncated-utf16le-bom.csv
