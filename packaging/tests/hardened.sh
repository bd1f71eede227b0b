#!/bin/sh
# Fails when a program is built without the protections Debian builds its
# packages with (dpkg-buildflags' hardening=+all), read from its ELF file as
# lintian reads them: a position-independent executable, its relocations
# made read-only (RELRO) with every symbol bound at start (BIND_NOW), the
# stack protector, and in a fortified build glibc's checked functions
# (__memcpy_chk ...).
# Usage: hardened.sh READELF fortified|unfortified PROGRAM...
set -eu
readelf=$1
fortify=$2
shift 2
if [ "$#" -eq 0 ] || { [ "$fortify" != fortified ] && [ "$fortify" != unfortified ]; }; then
    echo "usage: hardened.sh READELF fortified|unfortified PROGRAM..."
    exit 1
fi

status=0
for program in "$@"; do
    missing=""
    "$readelf" -hW "$program" | grep -Eq '^ *Type: +DYN ' || missing="$missing position-independence"
    dynamic=$("$readelf" -dW "$program")
    echo "$dynamic" | grep -Eq '\(FLAGS_1\) .*\bPIE\b' || missing="$missing PIE-flag"
    echo "$dynamic" | grep -Eq '\(FLAGS\) .*\bBIND_NOW\b|\(FLAGS_1\) .*\bNOW\b' || missing="$missing BIND_NOW"
    "$readelf" -lW "$program" | grep -q 'GNU_RELRO' || missing="$missing RELRO"
    symbols=$("$readelf" -W --dyn-syms "$program")
    echo "$symbols" | grep -Eq ' __stack_chk_fail(@|$)' || missing="$missing stack-protector"
    if [ "$fortify" = fortified ]; then
        echo "$symbols" | grep -v ' __stack_chk_fail' | grep -Eq ' __[a-z0-9_]+_chk(@|$)' ||
            missing="$missing fortified-functions"
    fi
    if [ -n "$missing" ]; then
        echo "$program is built without:$missing"
        status=1
    else
        echo "$program: hardened"
    fi
done
exit $status
