#!/usr/bin/env bash
# A new player's first minutes in the real window, against the local server on real sockets: the logo, the login
# screen, registration, the privacy policy, a Chinese nickname and the town. Runs under Xvfb; the window keeps its
# design size of 640x1136, so a design point is a pixel and pixel y is 1136 less the point's y.
set -euo pipefail
export LC_ALL=C.UTF-8
data=$(mktemp -d)
log=$data/log
game=0
finish() {
  if ((game)); then kill "$game" 2> /dev/null || true; fi
  if [[ -n ${failed:-} ]]; then
    echo "--- the game's log"
    cat "$log"
  fi
  rm -rf "$data"
}
trap finish EXIT
fail() {
  failed=1
  echo "$1"
  exit 1
}

# Ports of its own, so that a game already running on this machine does not hold them.
port=$((20000 + RANDOM % 20000 * 2))
printf '{"account_port": %d, "chat_port": %d}\n' "$port" $((port + 1)) > "$data/deployment.json"
SDL_AUDIODRIVER=none timeout 120 "$1" --res "$2" --data-dir "$data" --verbose 2> "$log" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vardel$') || fail "the window never showed"
window=${window%%$'\n'*}

# Waits up to $1 seconds for the log to hold at least $3 lines with the text $2.
logged() {
  local until=$((SECONDS + $1))
  while (($(grep -cF -- "$2" "$log") < ${3:-1})); do
    ((SECONDS < until)) || fail "waited $1 s for '$2' in the log"
    kill -0 "$game" 2> /dev/null || fail "the game ended while waiting for '$2'"
    sleep 0.2
  done
}
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1 sleep 0.3; }
# The upper 700 rows, where the login screen's flowers do not move.
picture() {
  xwd -silent -id "$window" > "$data/shot"
  dd if="$data/shot" iflag=skip_bytes,count_bytes skip=$(($(stat -c %s "$data/shot") - 640 * 1136 * 4)) \
    count=$((640 * 700 * 4)) status=none | md5sum
}
# Clicks until the picture changes, for a click made before the window took input is lost.
press() {
  local before tries
  before=$(picture)
  for tries in 1 2 3; do
    click "$1" "$2"
    [[ $(picture) == "$before" ]] || return 0
    sleep 1
    [[ $(picture) == "$before" ]] || return 0
  done
  fail "clicking at $1,$2 changed nothing"
}
field() {
  click "$1" "$2"
  xdotool type --delay 120 "$3"
}
# Waits up to 10 s for the window to show many colours, not one fill.
shows_a_picture() {
  local colours until=$((SECONDS + 10))
  while colours=$(xwd -silent -id "$window" | tail -c 1000000 | od -An -v -tx4 -w4 | sort -u | wc -l); ((colours <= 50)); do
    ((SECONDS < until)) || fail "the window showed only $colours colours $1"
    sleep 0.2
  done
}

shows_a_picture "at the start"
logged 20 "LoginScene::scene"
sleep 1.5
window=$(xdotool search --onlyvisible --name '^Vardel$') # The renderer may have made the window anew.
window=${window%%$'\n'*}
xdotool windowfocus --sync "$window" || true
shows_a_picture "on the login screen"

press 130 538 # Registration
sleep 1
field 258 274 newgirl01 # The account
field 258 346 pass1234  # The password, and again
field 258 420 pass1234
press 320 505 # Register
sleep 1.5
press 490 164 # Agrees to the privacy policy
registered() { [[ $(sqlite3 "$data/server/server.db" "SELECT count(*) FROM accounts WHERE name = 'newgirl01'") == 1 ]]; }
until=$((SECONDS + 20))
until registered; do
  ((SECONDS < until)) || fail "the account never reached the server"
  sleep 0.2
done
sleep 1
click 250 452 # The suggested nickname, cleared and retyped
xdotool key --delay 40 --repeat 12 BackSpace
xdotool type --delay 400 '小薇的店'
press 320 568
logged 20 "昵称界面=完成昵称界面"
logged 20 "主界面=连接聊天服务器"
logged 20 "引导界面=进入引导第1步"
sleep 2
shows_a_picture "in the town"

db=$data/server/server.db
name=$(sqlite3 "$db" "SELECT nickname FROM players JOIN accounts ON players.id = accounts.player WHERE name = 'newgirl01'")
[[ $name == 小薇的店 ]] || fail "the server holds the nickname '$name'"
if grep -qF pass1234 "$log"; then fail "the password was logged"; fi
