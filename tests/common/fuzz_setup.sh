# Sourced by each area's run_fuzz.sh <build-dir> <seconds> once it has set
# `name` to its fuzzer's target: checks the arguments, finds the fuzzer (the
# build must be configured with clang and -DZENFOLD_FUZZ=ON) and makes a
# scratch corpus folder that goes at exit; makes every sanitizer report
# stop the fuzzer with a readable trace. Sets build, seconds, fuzzer and
# corpus.
if [ $# -ne 2 ]; then
    echo "usage: $0 <build-dir> <seconds>" >&2
    exit 2
fi
build=$1
seconds=$2
fuzzer=$build/bin/$name
if [ ! -x "$fuzzer" ]; then
    echo "run_fuzz.sh: $fuzzer not found (configure with clang and -DZENFOLD_FUZZ=ON)" >&2
    exit 1
fi
corpus=$(mktemp -d "${TMPDIR:-/tmp}/$name-corpus-XXXXXX")
trap 'rm -rf "$corpus"' EXIT
# The fuzzers are built to stop at the first report; these say so again for
# any check that could recover, and print a trace with each.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# Source lines in the traces: the symbolizer of the clang that built them.
if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ]; then
    for s in "$(command -v llvm-symbolizer || true)" /usr/lib/llvm-*/bin/llvm-symbolizer; do
        if [ -n "$s" ] && [ -x "$s" ]; then
            export ASAN_SYMBOLIZER_PATH="$s"
            break
        fi
    done
fi
