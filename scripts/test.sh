#!/usr/bin/env bash
# Installs what the build needs, builds, and runs every test.
# The tests run under a virtual X server, so the window backend's drawing is checked too.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${ZELK_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$dir" "$@"
cd "$dir"
xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure --parallel "$(nproc)" --timeout 300
