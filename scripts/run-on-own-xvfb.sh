#!/bin/sh
# Runs a command on a virtual X server of its own. Xvfb picks a free display number itself
# (-displayfd), so any number of these start at once without racing for the same display.
# VN_XVFB_SCREEN sets the screen (1280x1024x24 unless given).
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/vn-xvfb.XXXXXX") || exit 1
Xvfb -displayfd 3 -screen 0 "${VN_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$dir/display" >"$dir/log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT INT TERM
# The number is written once the server accepts connections.
tries=0
while ! grep -q '[0-9]' "$dir/display" 2>/dev/null; do
    if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 200 ]; then
        echo "run-on-own-xvfb: Xvfb did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.05
done
DISPLAY=":$(tr -dc '0-9' <"$dir/display")"
export DISPLAY
"$@"
