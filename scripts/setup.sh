#!/usr/bin/env bash
# Installs what is missing (Debian packages), starts the print service with
# the test print queues, and builds into build/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

# cups, cups-client and printer-driver-cups-pdf: the print service and a PDF
# printer for the printing tests; libpaper-dev: the system's paper table, whose
# sizes libpaper-utils' paperconf shows to the tests; poppler-utils: reading
# printed PDFs back in the tests; libxcb1-dev and xvfb: the start-up benchmark;
# nodejs and npm: the packing library the cutting layouts are compared with
# (npm only where node came without one: a node that brings its own conflicts
# with Debian's).
packages=(build-essential cmake qt6-base-dev libgtest-dev googletest fonts-liberation libgl-dev
          libcups2-dev cups cups-client printer-driver-cups-pdf libpaper-dev libpaper-utils poppler-utils
          libxcb1-dev xvfb nodejs)
command -v npm >/dev/null || packages+=(npm)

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
# each job as a PDF into /var/spool/orbeny-pdf, as do ORBENY_PDF_A4 and
# ORBENY_PDF_LETTER, whose default paper is A4 and Letter, and
# ORBENY_PDF_MARGINS, A4 that cannot be printed on within half an inch of
# the edges, three quarters at the bottom; ORBENY_REFUSE refuses jobs. None
# becomes the default printer. Where this cannot be done the printing tests
# say so and are skipped.
print_queues() {
    if ! lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; then
        # Started directly where no service manager runs (containers, CI).
        if [ -d /run/systemd/system ]; then "$@" systemctl start cups; else "$@" cupsd; fi
        for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -qx 'scheduler is running' && break; sleep 0.1; done
    fi
    "$@" mkdir -p /var/spool/orbeny-pdf
    "$@" chmod 1777 /var/spool/orbeny-pdf
    printf '%s\n' 'Out /var/spool/orbeny-pdf' 'AnonDirName /var/spool/orbeny-pdf' 'UserUMask 0000' 'Label 0' \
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
if [ "${as_root[*]}" = none ]; then
    echo "No sudo: the print service is not started; the printing tests will be skipped." >&2
elif ! print_queues "${as_root[@]}"; then
    echo "The print service could not be started; the printing tests will be skipped." >&2
fi

# The packing library of the cutting-layout comparison, at the version its
# lock file names.
if [ ! -d reporter/tests/packing/node_modules/maxrects-packer ]; then
    (cd reporter/tests/packing && npm ci --no-audit --no-fund --loglevel=error)
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"
