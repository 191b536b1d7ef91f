#!/usr/bin/env bash
# cmake --install gives a desktop program: both programs, a launcher entry and AppStream
# metadata that the freedesktop validators accept, and the icon at every usual size.
# Usage: installed_tree_test.sh BUILD_DIR VERSION APP_ID SOURCE_DIR
build_dir="$1" version="$2" app_id="$3" source_dir="$4"
. "$(dirname "$0")/common.sh"

root="$scratch/root/usr"
install_tree "$root"

for program in tovelin tovelin-cli; do
  [ -x "$root/bin/$program" ] || fail "bin/$program is missing or not executable"
done

desktop="$root/share/applications/$app_id.desktop"
metainfo="$root/share/metainfo/$app_id.metainfo.xml"
[ -f "$desktop" ] || fail "no launcher entry share/applications/$app_id.desktop"
[ -f "$metainfo" ] || fail "no metadata share/metainfo/$app_id.metainfo.xml"

# The launcher entry starts a program that was installed and names the installed icon.
exec_line="$(desktop_key "$desktop" Exec)"
[ "${exec_line%% *}" = tovelin ] || fail "Exec is '$exec_line', not the tovelin program"
[ "$(desktop_key "$desktop" Icon)" = "$app_id" ] || fail "Icon is not $app_id"
[ "$(desktop_key "$desktop" Name)" = Tovelin ] || fail "Name is not Tovelin"
[ "$(desktop_key "$desktop" GenericName)" = "Seating planner" ] || fail "wrong GenericName"
desktop_key "$desktop" Categories | grep -q '\bOffice;' || fail "Categories lack Office"

icons="$root/share/icons/hicolor"
[ -f "$icons/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256 512; do
  png="$icons/${size}x${size}/apps/$app_id.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  file -b "$png" | grep -q "^PNG image data, $size x $size," ||
    fail "the ${size}x${size} icon is $(file -b "$png")"
done

# The metadata carries the version of this build and launches this launcher entry.
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" ||
  fail "the metadata has no release $version"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $app_id.desktop"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no content rating"
# There is no web site: nothing shipped points at one that does not exist.
for file in "$metainfo" "$desktop" "$root/share/mime/packages/$app_id.xml"; do
  if grep -n 'https\?://' "$file" | grep -v 'freedesktop.org/standards/shared-mime-info'; then
    fail "$(basename "$file") points at a web address"
  fi
done
grep -q '<screenshots>' "$metainfo" && fail "the metadata shows screenshots from no site"
# A software centre in German, French or Spanish shows every text of the metadata in that
# language: each paragraph, list item and the summary has its translation.
for lang in de fr es; do
  for element in summary p li; do
    english="$(grep -c "<$element>" "$metainfo")"
    translated="$(grep -c "<$element xml:lang=\"$lang\">" "$metainfo")"
    [ "$english" = "$translated" ] ||
      fail "$translated of $english <$element> texts are translated into $lang"
  done
  for key in GenericName Comment Keywords; do
    [ -n "$(desktop_key "$desktop" "$key\[$lang\]")" ] || fail "the launcher entry has no $key[$lang]"
  done
done
grep -q '<display_length compare="ge">720</display_length>' "$metainfo" ||
  fail "the metadata does not ask for a 720 pixel display"
# The window's translations are installed where the metadata says, and AppStream finds
# every language in them.
for lang in de fr es; do
  [ -f "$root/share/tovelin/translations/tovelin_$lang.qm" ] || fail "no $lang translation installed"
done
echo "== appstreamcli compose"
composed="$scratch/composed"
appstreamcli compose --no-net --no-color --prefix=/usr --origin=tovelin \
  --result-root="$composed" "$scratch/root" >"$scratch/compose.log" 2>&1 ||
  { cat "$scratch/compose.log" >&2; fail "appstreamcli compose fails"; }
catalog=("$composed"/usr/share/swcatalog/xml/tovelin.xml.gz)
[ -f "${catalog[0]}" ] || { cat "$scratch/compose.log" >&2; fail "compose wrote no catalog"; }
languages="$(zcat "${catalog[0]}" | sed -n 's#.*<lang percentage="\([0-9]*\)">\(.*\)</lang>.*#\2 \1#p')"
echo "languages: $(echo $languages)"
for lang in de fr es; do
  printf '%s\n' "$languages" | grep -qx "$lang 100" || fail "compose does not list $lang complete"
done
sed -n "/<release version=\"$version\"/,/<\/release>/p" "$metainfo" | grep -q '<description>' ||
  fail "the release $version says nothing about what it brought"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "wrong licence"

echo "== desktop-file-validate"
expect_clean desktop-file-validate desktop-file-validate "$desktop"
echo "== appstreamcli validate --pedantic --no-net"
expect_clean "appstreamcli validate" appstreamcli validate --pedantic --no-net "$metainfo"
# The relaxed check: the strict one asks for a web address, which there is none of.
echo "== appstream-util validate-relax --nonet"
expect_clean "appstream-util validate-relax" appstream-util validate-relax --nonet "$metainfo"
# The whole tree: metadata, launcher entry and icons found together as a software centre would.
echo "== appstreamcli validate-tree --no-net"
expect_clean "appstreamcli validate-tree" appstreamcli validate-tree --no-net "$scratch/root"

# A .tovelin file is known to the desktop as our type, and the launcher entry opens it. The
# desktop's own library reads the shared-mime-info database; xdg-mime goes to it (gio)
# when it knows the desktop, and otherwise guesses from the content with file(1).
echo "== MIME type"
[ -f "$root/share/mime/packages/$app_id.xml" ] || fail "no share/mime/packages/$app_id.xml"
for lang in de fr es; do
  grep -q "<comment xml:lang=\"$lang\">[^<]" "$root/share/mime/packages/$app_id.xml" ||
    fail "the file type has no $lang comment"
done
[ "$(desktop_key "$desktop" MimeType)" = "application/x-tovelin;" ] ||
  fail "the launcher entry does not name application/x-tovelin"
case " $exec_line " in *" %F "* | *" %f "*) ;; *) fail "Exec '$exec_line' takes no file" ;; esac
update-mime-database "$root/share/mime" || fail "update-mime-database rejects the type"
update-desktop-database "$root/share/applications" || fail "update-desktop-database fails"
printf '[{"name":"Dinner"}]' >"$scratch/Dinner.tovelin"
printf '[{"name":"Dinner"}]' >"$scratch/Dinner.json"
query() { XDG_DATA_DIRS="$root/share:/usr/share" XDG_CURRENT_DESKTOP=GNOME xdg-mime query "$@"; }
type="$(query filetype "$scratch/Dinner.tovelin")"
[ "$type" = application/x-tovelin ] || fail "xdg-mime says a .tovelin file is '$type'"
type="$(query filetype "$scratch/Dinner.json")"
[ "$type" = application/json ] || fail "xdg-mime says a .json file is '$type'"
handler="$(query default application/x-tovelin)"
[ "$handler" = "$app_id.desktop" ] || fail "a .tovelin file opens with '$handler'"
echo "a .tovelin file is application/x-tovelin and opens with $handler"

for page in tovelin tovelin-cli; do
  gzip -t "$root/share/man/man1/$page.1.gz" || fail "manual page $page is not gzip"
done

echo "PASS"
