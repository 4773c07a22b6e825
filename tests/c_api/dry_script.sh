#!/bin/sh
# A C program whose key script runs dry must stop with status 1 and say why
# in the first line of its error output.
out=$("$1" dry 2>&1)
status=$?
first=$(printf '%s\n' "$out" | head -n 1)
if [ "$status" -ne 1 ]; then
    echo "expected status 1, got $status: $first"
    exit 1
fi
case "$first" in
"zenfold: the program waits for a key and the key script is empty") ;;
*)
    echo "unexpected first line: $first"
    exit 1
    ;;
esac
