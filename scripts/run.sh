#!/usr/bin/env bash
# Installs what the build needs, builds, and runs the client against its embedded loopback server.
# Arguments are passed to the client (for example --window to open a window, --frames N to stop after N frames).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${ZELK_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$dir" >/dev/null
exec "$dir/zelk_client" --settings "$root/config/development.json" --resources "$root/resources" "$@"
