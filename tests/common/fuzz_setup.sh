# Sourced by each area's run_fuzz.sh <build-dir> <seconds> once it has set
# `name` to its fuzzer's target: checks the arguments, finds the fuzzer (the
# build must be configured with clang and -DZENFOLD_FUZZ=ON) and makes a
# scratch corpus folder that goes at exit. Sets build, seconds, fuzzer and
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
