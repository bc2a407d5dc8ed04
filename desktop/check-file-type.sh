#!/bin/sh
# Checks how the desktop recognises vocabulary files with the installed
# shared-mime-info package: by the name *.eng, and by the language line of a
# saved vocabulary, while other text files that start with "##" or "@@" keep
# their own type.
# Usage: check-file-type.sh INSTALLED_SHARE_DIR SAMPLE_VOCABULARY WORK_DIR
set -eu
share=$1 sample=$2 work=$3
type=text/x-parolario-vocabulary

rm -rf "$work"
mkdir -p "$work/share" "$work/home"
cp -r "$share/mime" "$work/share/"
update-mime-database "$work/share/mime" 2>/dev/null

cp "$sample" "$work/saved-vocabulary"
printf '01 c house            casa\r\n' >"$work/hand-made.eng"
printf '## Titolo\r\n\r\nTesto.\r\n' >"$work/notes"
printf 'email @@ 1 1=ita 2=fra 3=ger 4=spa 0=others\r\n' >"$work/legend-elsewhere"
printf '@@ 1 other words\r\n' >"$work/at-signs"

failed=0
check() { # FILE EXPECTATION(ours|other)
  found=$(XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$work/share:/usr/share" \
    gio info -a standard::content-type "$1" | sed -n 's/.*standard::content-type: //p')
  if { [ "$2" = ours ] && [ "$found" != "$type" ]; } ||
     { [ "$2" = other ] && [ "$found" = "$type" ]; }; then
    echo "FAIL: $1 is $found, expected $2" >&2
    failed=1
  else
    echo "ok: $(basename "$1") is $found"
  fi
}
check "$sample" ours
check "$work/hand-made.eng" ours
check "$work/saved-vocabulary" ours
check "$work/notes" other
check "$work/legend-elsewhere" other
check "$work/at-signs" other
exit $failed
