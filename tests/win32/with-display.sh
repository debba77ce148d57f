#!/bin/sh
# Runs a command with an X display, which Wine needs for any window: the session's own, or else a
# private Xvfb started for this command and stopped after it.
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
numberFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberFile" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$numberFile"' EXIT
for _ in $(seq 100); do
  [ -s "$numberFile" ] && break
  sleep 0.1
done
if ! [ -s "$numberFile" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$(head -n 1 "$numberFile")" "$@"
