#!/usr/bin/env bash
# Installs what is missing (Debian packages) and builds into build/; with
# --test-queues also the print service, started with the test print queues.
#
#   scripts/setup.sh [--with PACKAGE]... [--test-queues] [BUILD_DIR [CMAKE_OPTION...]]
#
# ./run calls it bare and ./test with --test-queues; ./package names the
# packages it needs besides, and the build folder and its install prefix.
# Only the tests need a print service: without --test-queues the machine's
# printers and print service are left as they are. The build runs
# $CMAKE_BUILD_PARALLEL_LEVEL jobs at once, where that is set, else one for
# each processor.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

also=()
while [ $# -ge 2 ] && [ "$1" = --with ]; do
    also+=("$2")
    shift 2
done
test_queues=false
if [ $# -ge 1 ] && [ "$1" = --test-queues ]; then
    test_queues=true
    shift
fi
build=${1:-build}
[ $# -eq 0 ] || shift

# libcups2-dev: the print service's client library; libpaper-dev: the
# system's paper table, whose sizes libpaper-utils' paperconf shows to the
# tests; poppler-utils: reading printed PDFs back in the tests; libxcb1-dev and
# xvfb: the start-up benchmark; qt6-svg-dev: drawing the programs' icons;
# desktop-file-utils, appstream, man-db and mandoc: the validators of the
# installed desktop entries, AppStream data and manual pages; nodejs and npm:
# the packing library the cutting layouts are compared with (npm only where
# node came without one: a node that brings its own conflicts with Debian's).
packages=(build-essential cmake qt6-base-dev libgtest-dev googletest fonts-liberation libgl-dev
          libcups2-dev libpaper-dev libpaper-utils poppler-utils libxcb1-dev xvfb qt6-svg-dev
          desktop-file-utils appstream man-db mandoc nodejs "${also[@]}")
command -v npm >/dev/null || packages+=(npm)
# The print service and its PDF printer, for the printing tests only:
# installed, they start the service and may add a printer.
if $test_queues; then packages+=(cups cups-client printer-driver-cups-pdf); fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then as_root=(sudo); else as_root=(none); fi
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "${as_root[*]}" = none ]; then
        echo "Missing packages: ${missing[*]}" >&2
        echo "Install them as root (apt-get install ${missing[*]}), or install sudo, then run this again." >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    # sudo drops the caller's environment, so the setting goes through env.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

# The print service and the queues of the printing tests: ORBENY_PDF writes
# each job as a PDF into /var/spool/orbeny-pdf/USER, a folder of the user
# who printed it that only that user can read, as do ORBENY_PDF_A4 and
# ORBENY_PDF_LETTER, whose default paper is A4 and Letter, and
# ORBENY_PDF_MARGINS, A4 that cannot be printed on within half an inch of
# the edges, three quarters at the bottom; ORBENY_REFUSE refuses jobs. A
# job of a user the system does not know is not printed. None becomes the
# default printer. Where this cannot be done the printing tests say so and
# are skipped.
print_queues() {
    if ! lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; then
        # Started directly where no service manager runs (containers, CI).
        if [ -d /run/systemd/system ]; then "$@" systemctl start cups; else "$@" cupsd; fi
        for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -qx 'scheduler is running' && break; sleep 0.1; done
    fi
    "$@" mkdir -p /var/spool/orbeny-pdf
    "$@" chmod 0755 /var/spool/orbeny-pdf
    # shellcheck disable=SC2016 # cups-pdf expands ${USER}
    printf '%s\n' 'Out /var/spool/orbeny-pdf/${USER}' 'UserUMask 0077' 'AnonUser' 'Label 0' \
        | "$@" tee /etc/cups/cups-pdf-orbeny.conf >/dev/null
    local ppd=lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd
    # Poppler's converter keeps the text as text, so a landscape printout
    # arrives as a page turned by /Rotate 90 rather than as turned drawing.
    "$@" lpadmin -p ORBENY_PDF -E -v cups-pdf:/orbeny -m "$ppd" -o pdftops-renderer-default=pdftops 2>/dev/null
    # The driver's name for Letter is AnsiA.
    local queue paper
    for queue in ORBENY_PDF_A4:A4 ORBENY_PDF_LETTER:AnsiA; do
        paper=${queue#*:}
        "$@" lpadmin -p "${queue%%:*}" -E -v cups-pdf:/orbeny -m "$ppd" -o pdftops-renderer-default=pdftops \
            -o PageSize="$paper" 2>/dev/null
    done
    # A4's printable area as left, bottom, right and top in points.
    local margins
    margins=$(mktemp)
    sed -e 's|^\*DefaultPageSize: .*|*DefaultPageSize: A4|' \
        -e 's|^\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: "36 54 559 806"|' \
        /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd >"$margins"
    "$@" lpadmin -p ORBENY_PDF_MARGINS -E -v cups-pdf:/orbeny -P "$margins" -o pdftops-renderer-default=pdftops \
        2>/dev/null
    rm -f "$margins"
    "$@" lpadmin -p ORBENY_REFUSE -E -v cups-pdf:/orbeny -m "$ppd" 2>/dev/null
    "$@" cupsreject ORBENY_REFUSE
}
if $test_queues; then
    if [ "${as_root[*]}" = none ]; then
        echo "No sudo: the print service is not started; the printing tests will be skipped." >&2
    elif ! print_queues "${as_root[@]}"; then
        echo "The print service could not be started; the printing tests will be skipped." >&2
    fi
fi

# The packing library of the cutting-layout comparison, at the version its
# lock file names.
if [ ! -d reporter/tests/packing/node_modules/maxrects-packer ]; then
    (cd reporter/tests/packing && npm ci --no-audit --no-fund --loglevel=error)
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
