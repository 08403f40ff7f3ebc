#!/bin/sh
# The real programs: every developer option of zelk ends with status 2 without the setting,
# and zelk-tools outlines a player part template into JSON with status 0.
# Usage: developer_programs.sh ZELK ZELK_TOOLS WORK_DIR
set -u
zelk=$1
tools=$2
work=$3
mkdir -p "$work"
echo '{}' > "$work/no-developer.json"
fail=0
for option in --dev-overlay "--dev-scene DevCameraTest" --dev-server-select; do
    # shellcheck disable=SC2086
    "$zelk" --settings "$work/no-developer.json" --data "$work/data" --headless --frames 1 $option 2> "$work/err.txt"
    status=$?
    if [ "$status" -ne 2 ] || ! grep -q "needs the build setting developerTools" "$work/err.txt"; then
        echo "zelk $option without the setting: status $status"; cat "$work/err.txt"; fail=1
    fi
done
"$tools" outline Prefabs/Character/Player_Parts/00_Dog/Dog_01_0 > "$work/out.json" 2> "$work/err.txt"
status=$?
if [ "$status" -ne 0 ] || ! grep -q '"Face_outline"\|Face/Face_outline' "$work/out.json" \
    || ! grep -q "Lowest OrderInLayer" "$work/err.txt"; then
    echo "zelk-tools outline: status $status"; cat "$work/err.txt"; fail=1
fi
"$tools" outline Prefabs/Nothing/Here > /dev/null 2>&1
status=$?
if [ "$status" -ne 1 ]; then echo "zelk-tools of an unknown template: status $status"; fail=1; fi
exit $fail
