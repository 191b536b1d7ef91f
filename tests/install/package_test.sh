#!/usr/bin/env bash
# cpack builds a Debian package that lintian accepts, whose Depends name what the programs
# need, and whose programs run from a root it was unpacked into.
# Usage: package_test.sh BUILD_DIR VERSION APP_ID
build_dir="$1" version="$2" app_id="$3"
. "$(dirname "$0")/common.sh"

# The package and cpack's staging go to the scratch folder, never to the build folder,
# where dev/package puts its own.
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$scratch"/out/tovelin_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single tovelin_*.deb"
deb="${debs[0]}"
arch="$(dpkg --print-architecture)"
[ "$(basename "$deb")" = "tovelin_${version}_${arch}.deb" ] || fail "unexpected name $(basename "$deb")"

[ "$(dpkg-deb -f "$deb" Package)" = tovelin ] || fail "wrong Package"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "wrong Version"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# Found by dpkg-shlibdeps from the programs, and the fonts the printouts need.
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-urw-base35; do
  printf '%s\n' "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF -- "$needed" ||
    fail "Depends lacks $needed"
done

# There is no web site: the package names none rather than one that points nowhere.
homepage="$(dpkg-deb -f "$deb" Homepage)"
[ -z "$homepage" ] || fail "the package names a Homepage, $homepage"
root="$scratch/root"
dpkg -x "$deb" "$root"

contents="$(dpkg-deb -c "$deb" | awk '{print $NF}')"
for path in ./usr/bin/tovelin ./usr/bin/tovelin-cli \
  "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  "./usr/share/icons/hicolor/256x256/apps/$app_id.png" \
  "./usr/share/mime/packages/$app_id.xml" \
  "./usr/share/icons/hicolor/512x512/apps/$app_id.png" \
  ./usr/share/tovelin/translations/tovelin_de.qm ./usr/share/tovelin/translations/tovelin_fr.qm \
  ./usr/share/tovelin/translations/tovelin_es.qm \
  ./usr/share/doc/tovelin/copyright ./usr/share/doc/tovelin/changelog.gz; do
  printf '%s\n' "$contents" | grep -qxF -- "$path" || fail "the package lacks $path"
done

echo "== lintian"
lintian_out="$(lintian --fail-on error,warning "$deb" 2>&1)" || { printf '%s\n' "$lintian_out"; fail "lintian"; }
printf '%s\n' "$lintian_out"
printf '%s\n' "$lintian_out" | grep -Eq "^(E|W): " && fail "lintian reports errors or warnings"

# Built with Debian's hardening: lintian's pedantic and informational tags name none of it,
# and hardening-check finds every protection in both programs.
echo "== lintian --pedantic -I"
lintian_out="$(lintian --pedantic -I "$deb" 2>&1)" || true
printf '%s\n' "$lintian_out"
printf '%s\n' "$lintian_out" | grep -E "hardening|relro|bindnow|stack-prot|fortify|\bpie\b" &&
  fail "lintian finds the programs built without hardening"
# Control-flow protection (-fcf-protection) is not among the flags of this Debian release.
for program in tovelin tovelin-cli; do
  echo "== hardening-check $program"
  hardening-check --nocfprotection "$root/usr/bin/$program" || fail "$program lacks hardening"
done
out="$("$root/usr/bin/tovelin-cli" --version)" || fail "the packaged tovelin-cli --version fails"
[ "$out" = "tovelin-cli $version" ] || fail "the packaged tovelin-cli says '$out'"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/tovelin" --version)" ||
  fail "the packaged tovelin --version fails"
[ "$out" = "tovelin $version" ] || fail "the packaged tovelin says '$out'"

# Without --file the companion works on the user's own plans file (here, the scratch home).
cli="$root/usr/bin/tovelin-cli"
plans="$XDG_DATA_HOME/Tovelin/Tovelin.json"
# Before the first start there is nothing to read, which check says.
if "$cli" check >"$scratch/check0.out" 2>&1; then fail "check passes without a plans file"; fi
grep -qF "does not exist" "$scratch/check0.out" || fail "check says '$(cat "$scratch/check0.out")'"
[ ! -e "$plans" ] || fail "check made a plans file"
"$cli" demo >/dev/null || fail "the packaged tovelin-cli demo fails"
[ -s "$plans" ] || fail "demo wrote no plans file at $plans"
out="$("$cli" check)" || fail "the packaged tovelin-cli check fails: $out"
[ "$out" = "The plans file $plans reads: 1 event." ] || fail "check says '$out'"
# The printouts need the packaged fonts and Qt's offscreen platform; one export shows both.
"$cli" export "Sample wedding" list-by-table "$scratch/list.pdf" >/dev/null ||
  fail "the packaged tovelin-cli cannot export"
[ "$(head -c 5 "$scratch/list.pdf")" = "%PDF-" ] || fail "the export is no PDF"
# And it refuses a file it cannot read.
printf 'not json' >"$plans"
if "$cli" check >"$scratch/check.out" 2>&1; then fail "check accepts a broken plans file"; fi
[ "$(cat "$plans")" = "not json" ] || fail "check changed a broken plans file"

# Fonts for names in every script, and Wayland, are recommended rather than required.
recommends="$(dpkg-deb -f "$deb" Recommends)"
echo "Recommends: $recommends"
for wanted in fonts-noto-cjk fonts-noto-color-emoji fonts-symbola qt6-wayland; do
  printf '%s\n' "$recommends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF -- "$wanted" ||
    fail "Recommends lacks $wanted"
done

echo "PASS"
