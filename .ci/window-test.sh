#!/usr/bin/env bash
# Starts the real game on a virtual display, clicks in it, and checks that it answers and quits cleanly.
set -euo pipefail

# The privacy notice's accept button, on the 540x960 hub.
click_x=270
click_y=725

patience_seconds=30
program=${1:-$(dirname "$0")/../build/release/dozen}

if [[ -z ${DOZEN_ON_XVFB:-} ]]; then
  DOZEN_ON_XVFB=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1200x24" "$0" "$@"
fi

work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "Window test: $1" >&2
  exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
  local deadline=$((SECONDS + patience_seconds))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "gave up waiting for $1"
    sleep 0.2
  done
}

has_ended() { ! kill -0 "$game" 2>/dev/null; }

find_window() {
  ! has_ended || fail "the game ended by itself"
  window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1)
}

# The window's pixels, a few rows short so as to leave the dump's header out.
pixels() { xwd -silent -id "$window" | tail -c $((540 * 950 * 4)); }
picture() { pixels | cksum; }
is_drawn() { (($(pixels | tr -d '\0\377' | wc -c) > 0)); }

# A picture that moves by itself would prove nothing about the click.
is_still() {
  before=$(picture)
  sleep 0.5
  [[ $(picture) == "$before" ]]
}
has_changed() { [[ $(picture) != "$before" ]]; }

XDG_CONFIG_HOME=$work SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$program" --data-dir "$work/data" --size 540x960 --language en &
game=$!

await "the window" find_window
await "the first frame" is_drawn
xdotool mousemove --window "$window" "$click_x" "$click_y"
await "a still picture" is_still
xdotool mousedown 1 sleep 0.1 mouseup 1 sleep 1
await "the click to change the picture" has_changed

kill -TERM "$game"
await "the game to quit" has_ended
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "the game exited with $status on SIGTERM"

# A settings file that cannot be read stops the game before its window opens, and says why in a box of its own.
mkdir -p "$work/dozen"
mkfifo "$work/dozen/settings.json"
XDG_CONFIG_HOME=$work SDL_VIDEODRIVER=x11 "$program" --data-dir "$work/data" --language en 2>"$work/complaint" &
game=$!
box_id() { box=$(xwininfo -name "Dozen cannot start" 2>/dev/null | awk '/Window id:/ {print $4}') && [[ -n $box ]]; }
await "the message box" box_id
grep -q "settings.json: is not a regular file" "$work/complaint" || fail "the complaint is not on the standard error"
xdotool key --window "$box" Return
await "the game to end after the message box" has_ended
status=0
wait "$game" || status=$?
game=
((status == 2)) || fail "the game exited with $status after a bad settings file"
echo "Window test passed"
