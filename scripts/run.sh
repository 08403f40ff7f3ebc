#!/usr/bin/env bash
# Installs what the build needs, builds the client, and runs it.
# Arguments are passed to the client (zelk --help lists them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${ZELK_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$dir" -G Ninja >/dev/null
echo "Building the client (zelk) in $dir ..."
cmake --build "$dir" --target zelk
exec "$dir/zelk" --settings "$root/config/development.json" --resources "$root/resources" "$@"
