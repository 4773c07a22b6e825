#!/bin/sh
# Bounded fuzzing of the recording reader and the headless replay:
# run_fuzz.sh <build-dir> <seconds>
set -eu

here=$(cd "$(dirname "$0")" && pwd)
name=fuzz_recording
. "$here/../common/fuzz_setup.sh"
# Seeds: a whole order recorded from the terminal, and short recordings
# that hold every kind of token, fold a line and mark the screen.
cp "$here/fixtures/order.zfrec" "$corpus/order"
printf 'zfrec 1\nstart 631270800500000 3600\nstep 10000\nm3 o1 d/tmp%%20x\nt c z7200 c w*3 W+400 k97\n= 2\nmark one\nk48+20000 s1193/3 t+5 s0/0 k27\n' \
    >"$corpus/tokens"
printf 'zfrec 1\nstart 0 0\nstep 1\nm7\nw*1000 k1\n= 9\nk27*2\n' >"$corpus/folds"
printf 'zfrec 1\nstart 0 0\nstep 10000\nm3 W k5\nS0*2 S3 W k6 i0+200 e184,64,1,0 e e8,8,0,-1 W k27 K283\n' \
    >"$corpus/mouse"

"$fuzzer" "$corpus" -dict="$here/fuzz_recording.dict" -max_total_time="$seconds" -max_len=4096 \
    -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/recording-fuzz-"
