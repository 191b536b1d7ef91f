#!/usr/bin/env bash
# The installed launcher entry starts the installed app on a display, and its window
# carries the application icon and the class that ties it to the launcher entry.
# Usage: launcher_test.sh BUILD_DIR APP_ID
build_dir="$1" app_id="$2"

if [ "${TOVELIN_INSIDE_XVFB:-}" != 1 ]; then
  export TOVELIN_INSIDE_XVFB=1
  exec "$(dirname "$0")/../support/with_xvfb" 1400x900x24 "$0" "$@"
fi
. "$(dirname "$0")/common.sh"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

root="$scratch/root/usr"
install_tree "$root"
export XDG_DATA_DIRS="$root/share:/usr/share"
export PATH="$root/bin:$PATH"

# gtk-launch finds the entry by its id, as a desktop's menu does, and runs its Exec line.
gtk-launch "$app_id" >"$scratch/launch.log" 2>&1 ||
  { cat "$scratch/launch.log" >&2; fail "gtk-launch $app_id failed"; }

window=""
# Up to a minute: the machine may be busy with the rest of the test run.
for _ in $(seq 1 300); do
  window="$(xwininfo -root -tree 2>/dev/null | awk '/"Tovelin": \("tovelin" "Tovelin"\)/ {print $1; exit}')"
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { xwininfo -root -tree >&2; fail "no Tovelin window appeared"; }

pid="$(xprop -id "$window" _NET_WM_PID | awk '{print $NF}')"
[[ "$pid" =~ ^[0-9]+$ ]] || fail "the window names no process"
cleanup_steps+=("kill $pid 2>/dev/null; wait $pid 2>/dev/null")
[ "$(readlink -f "/proc/$pid/exe")" = "$(readlink -f "$root/bin/tovelin")" ] ||
  fail "the window belongs to $(readlink -f "/proc/$pid/exe"), not the installed tovelin"

# _NET_WM_ICON is a run of pictures, each its width, its height and then its pixels.
icons="$(xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*=//' |
  tr ',' '\n' | awk 'NF { v[n++] = $1 } END {
    for (i = 0; i + 1 < n; i += 2 + v[i] * v[i + 1]) print v[i] "x" v[i + 1] }')"
for size in 16 22 24 32 48 64 128 256; do
  printf '%s\n' "$icons" | grep -qxF "${size}x${size}" ||
    fail "the window icon has no ${size}x${size} picture (has: $(echo $icons))"
done

echo "PASS"
