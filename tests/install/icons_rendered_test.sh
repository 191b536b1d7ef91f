#!/usr/bin/env bash
# The committed PNG icons are the renderings of the SVG: an edited drawing whose PNGs
# were not rendered again (data/icons/render) fails here.
# Usage: icons_rendered_test.sh SOURCE_DIR
source_dir="$1"
. "$(dirname "$0")/common.sh"

"$source_dir/data/icons/render" "$scratch/hicolor"
for png in "$scratch"/hicolor/*/apps/*.png; do
  committed="$source_dir/data/icons/hicolor/${png#"$scratch/hicolor/"}"
  cmp -s "$png" "$committed" || fail "$committed differs from the rendering of the SVG"
done
echo "PASS"
