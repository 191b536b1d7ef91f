#!/usr/bin/env bash
# Two builds of one commit, in two folders, give the same .deb byte for byte: every time
# stamp is the last commit's (SOURCE_DATE_EPOCH, as dev/package sets it) and no folder name
# reaches the programs. Builds the programs twice from scratch, so it is slow.
# Usage: reproducible_test.sh SOURCE_DIR
source_dir="$1"
. "$(dirname "$0")/common.sh"

SOURCE_DATE_EPOCH="$(git -C "$source_dir" log -1 --format=%ct)" ||
  fail "no commit to take the time from"
export SOURCE_DATE_EPOCH

sums=()
for n in 1 2; do
  # Different depths too, so that a folder name of any length would show.
  build="$scratch/build-$n"
  if [ "$n" = 2 ]; then build="$build/deeper/still"; fi
  cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOVELIN_BUILD_TESTS=OFF -DTOVELIN_BUILD_BENCH=OFF >"$scratch/configure-$n.log" 2>&1 ||
    { cat "$scratch/configure-$n.log" >&2; fail "configure $n failed"; }
  cmake --build "$build" --parallel 3 >"$scratch/build-$n.log" 2>&1 ||
    { tail -n 40 "$scratch/build-$n.log" >&2; fail "build $n failed"; }
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out-$n" >"$scratch/cpack-$n.log" 2>&1 ||
    { cat "$scratch/cpack-$n.log" >&2; fail "cpack $n failed"; }
  deb=("$scratch"/out-$n/tovelin_*.deb)
  [ -f "${deb[0]}" ] || fail "cpack $n made no package"
  sums+=("$(sha256sum "${deb[0]}" | cut -d' ' -f1)")
  echo "build $n: $(basename "${deb[0]}") sha256 ${sums[-1]}"
done

if [ "${sums[0]}" != "${sums[1]}" ]; then
  # Say which members differ, to start the search from.
  for n in 1 2; do
    mkdir -p "$scratch/x-$n"
    dpkg-deb -R "$scratch"/out-$n/tovelin_*.deb "$scratch/x-$n"
    dpkg-deb --fsys-tarfile "$scratch"/out-$n/tovelin_*.deb | tar -tv --full-time >"$scratch/list-$n"
  done
  diff -r "$scratch/x-1" "$scratch/x-2" >&2 || true
  diff "$scratch/list-1" "$scratch/list-2" >&2 || true
  fail "the two packages differ"
fi

# Every member carries the commit's time, none the time of the build.
stamp="$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')"
dpkg-deb --fsys-tarfile "$scratch"/out-1/tovelin_*.deb | tar -tv --full-time --utc 2>/dev/null |
  awk '{print $4" "$5}' | sort -u >"$scratch/stamps" ||
  fail "cannot list the package"
[ "$(cat "$scratch/stamps")" = "$stamp" ] ||
  fail "members are stamped $(tr '\n' ',' <"$scratch/stamps"), not the commit's $stamp"
echo "PASS"
