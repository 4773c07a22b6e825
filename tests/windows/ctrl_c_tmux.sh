#!/bin/sh
# Ctrl-C typed at the terminal wine's console runs in ends ZFKDEMO as an
# interrupt does on Windows (STATUS_CONTROL_C_EXIT, whose low byte the
# shell sees) and leaves no process behind.
# Usage: ctrl_c_tmux.sh WINDOWS_BIN
set -u
bin=$(cd "$1" && pwd)
wine=${WINE:-wine}
session=zenfold-win-ctrlc-$$
status=$(mktemp)
trap 'tmux kill-session -t "$session" 2>/dev/null; rm -f "$status"' EXIT
tmux new-session -d -s "$session" -x 80 -y 25 \
    "ZENFOLD_AUDIO=off $wine '$bin/zfkdemo.exe'; echo \$? > '$status'; sleep 30"
shown=0
for _ in $(seq 100); do
    if tmux capture-pane -p -t "$session" | grep -q "Main Menu"; then shown=1; break; fi
    sleep 0.1
done
[ $shown = 1 ] || { echo "FAIL: the main menu never showed"; exit 1; }
tmux send-keys -t "$session" C-c
for _ in $(seq 100); do
    [ -s "$status" ] && break
    sleep 0.1
done
code=$(cat "$status")
if [ "$code" != 58 ]; then
    echo "FAIL: after Ctrl-C the status is '${code:-none: still running}', not 58"
    exit 1
fi
echo "Ctrl-C ended the program"
