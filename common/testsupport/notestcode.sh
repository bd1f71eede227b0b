#!/bin/sh
# Fails when a program holds test code: any function, variable or constant
# that the test support library defines (the fakes), or any symbol named
# "ForTesting".
# Usage: notestcode.sh <nm> <test support library> <executable>...
set -eu
nm=$1
library=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The library's own definitions; weak ones may be inline code of the
# programs' headers, which both sides hold.
"$nm" -C --defined-only "$library" | grep -E '^[0-9a-f]+ [TDBR] ' | sed -E 's/^[0-9a-f]+ [A-Za-z] //' \
    | sort -u >"$work/fakes"
if [ ! -s "$work/fakes" ]; then
    echo "no symbols read from $library"
    exit 1
fi

status=0
for program in "$@"; do
    "$nm" -C --defined-only "$program" | sed -E 's/^[0-9a-f]* *[A-Za-z] //' | sort -u >"$work/program"
    if [ ! -s "$work/program" ]; then
        echo "no symbols read from $program"
        status=1
        continue
    fi
    comm -12 "$work/fakes" "$work/program" >"$work/found"
    grep ForTesting "$work/program" >>"$work/found" || true
    if [ -s "$work/found" ]; then
        echo "$program holds test code:"
        cat "$work/found"
        status=1
    else
        echo "$program: no test code"
    fi
done
exit $status
