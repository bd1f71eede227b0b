#!/bin/sh
# Fails when a program holds test code: any function, variable or constant
# that a test support library defines (the fakes and the test steps), or any
# symbol named "ForTesting".
# Usage: notestcode.sh <nm> <test support library>... -- <executable>...
set -eu
nm=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The libraries' own definitions; weak ones may be inline code of the
# programs' headers, which both sides hold.
: >"$work/fakes"
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    "$nm" -C --defined-only "$1" | grep -E '^[0-9a-f]+ [TDBR] ' | sed -E 's/^[0-9a-f]+ [A-Za-z] //' \
        >"$work/library"
    if [ ! -s "$work/library" ]; then
        echo "no symbols read from $1"
        exit 1
    fi
    cat "$work/library" >>"$work/fakes"
    shift
done
if [ "$#" -eq 0 ]; then
    echo "usage: notestcode.sh <nm> <test support library>... -- <executable>..."
    exit 1
fi
shift
sort -u -o "$work/fakes" "$work/fakes"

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
