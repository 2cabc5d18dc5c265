#!/usr/bin/env bash
# Clicks and types in the real window, before and after it is given another shape. Runs under Xvfb.
set -euo pipefail
export LC_ALL=C.UTF-8
output=$(mktemp)
trap 'rm -f "$output"' EXIT
timeout 60 "$1" > "$output" &
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Form$')
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.3 click "${3:-1}" sleep 0.3; }

sleep 2
window=$(xdotool search --onlyvisible --name '^Form$')  # The renderer may have made the window anew.
xdotool windowfocus --sync "$window"
click 200 100
xdotool type --delay 200 'ab1x'
xdotool key BackSpace
xdotool type --delay 600 '薇'
xdotool key ctrl+v
# The up arrow tilts the phone towards the player while it is held.
xdotool keydown Up sleep 0.3
click 340 700
xdotool keyup Up sleep 0.3

# Half the size, between bars 200 wide.
xdotool windowsize --sync "$window" 600 400 sleep 1
click 300 200 5
click 510 350
click 370 350
xdotool key Escape
wait $!
diff - "$output" <<< $'ab1薇貼上 still tilted\nab1薇貼上 scrolled level'
