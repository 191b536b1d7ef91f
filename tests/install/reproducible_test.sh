#!/usr/bin/env bash
# Two builds of one commit give the same .deb byte for byte, checked the way a packager
# does: two fresh clones in two folders of different depth, each packaged by dev/package
# from scratch, the second cloned (so checked out, with new file times) only after the
# first has been built. Without a compiler cache, so that each build really compiles.
# The clones take the last commit of SOURCE_DIR at the start; changes not committed are not
# checked.
# Slow: two whole builds of the package.
# Usage: reproducible_test.sh SOURCE_DIR
source_dir="$1"
. "$(dirname "$0")/common.sh"

# Both clones check out the commit of the start, even if another is made meanwhile.
commit="$(git -C "$source_dir" rev-parse HEAD)" || fail "no commit to build"
commit_time="$(git -C "$source_dir" log -1 --format=%ct "$commit")"
# dev/package takes the time from the clone's last commit itself.
unset SOURCE_DATE_EPOCH TOVELIN_BUILD_DIR TOVELIN_PACKAGE_DIR CMAKE_CXX_COMPILER_LAUNCHER
export CCACHE_DISABLE=1

icon=data/icons/hicolor/48x48/apps/app.tovelin.Tovelin.png
clones=("$scratch/one/tovelin" "$scratch/two/a/much/deeper/folder/tovelin-source")
sums=()
stamps=()
for n in 0 1; do
  clone="${clones[$n]}"
  git clone --quiet --no-hardlinks "$source_dir" "$clone" || fail "cannot clone $source_dir"
  git -C "$clone" checkout --quiet --detach "$commit" || fail "cannot check out $commit"
  stamps+=("$(stat -c %Y "$clone/$icon")")
  start=$SECONDS
  (cd "$clone" && dev/package) >"$scratch/package-$n.log" 2>&1 ||
    { tail -n 40 "$scratch/package-$n.log" >&2; fail "dev/package failed in $clone"; }
  deb=("$clone"/build/tovelin_*.deb)
  [ -f "${deb[0]}" ] || fail "dev/package made no package in $clone"
  sums+=("$(sha256sum "${deb[0]}" | cut -d' ' -f1)")
  echo "clone $((n + 1)) in $clone: $(basename "${deb[0]}") sha256 ${sums[-1]}" \
    "($((SECONDS - start)) s, $(date -u '+%H:%M:%S'))"
done
# Otherwise the second clone would not show a build that takes the checkout's times.
[ "${stamps[0]}" != "${stamps[1]}" ] || fail "the two clones' files carry the same times"

debs=("${clones[0]}"/build/tovelin_*.deb "${clones[1]}"/build/tovelin_*.deb)
if [ "${sums[0]}" != "${sums[1]}" ]; then
  # Say which members differ, to start the search from.
  for n in 0 1; do
    mkdir -p "$scratch/x-$n"
    dpkg-deb -R "${debs[$n]}" "$scratch/x-$n"
    dpkg-deb --fsys-tarfile "${debs[$n]}" | tar -tv --full-time >"$scratch/list-$n"
  done
  diff -r "$scratch/x-0" "$scratch/x-1" >&2 || true
  diff "$scratch/list-0" "$scratch/list-1" >&2 || true
  fail "the two packages differ"
fi

# Every member carries the commit's time, none the time of the build.
stamp="$(date -u -d "@$commit_time" '+%Y-%m-%d %H:%M:%S')"
dpkg-deb --fsys-tarfile "${debs[0]}" | tar -tv --full-time --utc 2>/dev/null |
  awk '{print $4" "$5}' | sort -u >"$scratch/stamps" ||
  fail "cannot list the package"
[ "$(cat "$scratch/stamps")" = "$stamp" ] ||
  fail "members are stamped $(tr '\n' ',' <"$scratch/stamps"), not the commit's $stamp"
echo "PASS"
