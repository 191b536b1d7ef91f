#!/usr/bin/env bash
# The layer check passes on the sources as they are, and fails, naming the file and the
# folder, on a copy where a lower folder reaches up or a core folder takes a widget.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
check="$root/dev/check-layers"
"$check" "$root/src"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0
plant() { # folder-relative file, line to add, text the report must hold
  rm -rf "$scratch/src" && cp -r "$root/src" "$scratch/src"
  printf '%s\n' "$2" >> "$scratch/src/$1"
  if out=$("$check" "$scratch/src"); then
    echo "FAIL: '$2' in $1 passed the check"; fail=1
  elif ! grep -qF "$3" <<< "$out"; then
    echo "FAIL: '$2' in $1 was refused without saying '$3':"; echo "$out"; fail=1
  fi
}
plant model/records.h '#include "rules/seating.h"' 'model/records.h:'
plant rules/edits.cpp '#include "store/store.h"' 'rules includes store/store.h'
plant store/store.cpp '#include "printouts/charts.h"' 'store includes printouts/charts.h'
plant printouts/charts.h '#include "ui/icons/symbols.h"' 'printouts includes ui/icons/symbols.h'
plant ui/floor/floor_plan.cpp '#include "ui/shell/root_window.h"' 'ui/floor includes ui/shell/root_window.h'
plant ui/guests/guest_panel.cpp '#include "ui/floor/floor_plan.h"' 'ui/guests includes ui/floor/floor_plan.h'
plant rules/seating.cpp '#include <QWidget>' 'from QtWidgets'
plant store/demo.cpp '#include <QtGui/QImage>' 'from QtGui'
plant cli/main.cpp '#include "ui/shell/root_window.h"' 'cli includes ui/shell/root_window.h'
exit $fail
