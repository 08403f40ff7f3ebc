#!/usr/bin/env bash
# Installs what the build needs, builds the client (zelk) and the stand-in game server
# (zelk-peer), starts zelk-peer, runs the client against it, and stops zelk-peer when the client
# ends. The client opens a window when a display is there, and runs headless otherwise.
# Arguments are passed to the client (zelk --help lists them; --headless forces no window).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${ZELK_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$dir" -G Ninja >/dev/null
echo "Building zelk and zelk-peer in $dir ..."
cmake --build "$dir" --target zelk zelk-peer

peer_log="$(mktemp -t zelk-peer.XXXXXX)"
"$dir/peer/zelk-peer" --port 0 --http-port 0 >"$peer_log" 2>&1 &
peer=$!
stop_peer() {
  kill "$peer" 2>/dev/null || true
  wait "$peer" 2>/dev/null || true
  rm -f "$peer_log"
}
trap stop_peer EXIT

# zelk-peer prints one line with its addresses once it listens.
for _ in $(seq 100); do
  grep -q "channel list" "$peer_log" && break
  kill -0 "$peer" 2>/dev/null || { cat "$peer_log" >&2; exit 1; }
  sleep 0.05
done
line="$(grep "channel list" "$peer_log")" || { echo "zelk-peer did not start" >&2; exit 1; }
echo "$line"
url="$(sed -E 's/.*channel list ([^ ]+).*/\1/' <<<"$line")"
port="$(sed -E 's/.*game server port ([0-9]+).*/\1/' <<<"$line")"

status=0
"$dir/zelk" --settings "$root/config/development.json" --resources "$root/resources" \
  --channel-list "$url" --port "$port" "$@" || status=$?
exit "$status"
