#!/usr/bin/env bash
# The game says in one line why it cannot start, and otherwise opens its window and ends cleanly. Runs under Xvfb.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
game=("$1" --data-dir "$data" --no-server)

refuses() {
  local reason=$1 said
  shift
  if said=$("$@" 2>&1) || [[ $said != *"$reason"* || $said == *$'\n'* ]]; then
    echo "expected one line about '$reason', got: $said"
    exit 1
  fi
}
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "${game[@]}" --res "$2"
refuses "not a resource folder" "${game[@]}" --res "$data"
refuses "not a size" "${game[@]}" --res "$2" --size 640
refuses "--colour" "${game[@]}" --colour

SDL_AUDIODRIVER=none timeout 60 "${game[@]}" --res "$2" &
timeout 30 xdotool search --sync --onlyvisible --name '^Vardel$' > /dev/null
kill $!
wait $!
