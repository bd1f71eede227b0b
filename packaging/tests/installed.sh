#!/usr/bin/env bash
# What `cmake --install` puts into a prefix, checked there: the programs, and
# nothing else of the build (no test, benchmark or fuzz program, no library);
# each windowed program's desktop entry, valid, starting the program and
# naming its icon, which lies in the hicolor theme drawn and at 48 and 256
# pixels; every program's manual page; the suite's AppStream data, valid and
# naming every program and desktop entry, and no other.
#
#   installed.sh CMAKE BUILD_DIR PROGRAM...
#
# Each PROGRAM is the name of a program the build installs, with ":desktop"
# for one the desktop starts from its menu (orbeny_install_program).
#
# scripts/setup.sh installs the validators (desktop-file-validate,
# appstreamcli, man). Where one is missing, the checks that need it are
# skipped, and once every other check has passed the test says which and
# ends with 77, which ctest shows as skipped.
set -uo pipefail

cmake=$1
build=$2
programs=("${@:3}")
[ ${#programs[@]} -gt 0 ] || { echo "FAIL: no program named: installed.sh CMAKE BUILD_DIR PROGRAM..."; exit 1; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
missing=()
have() {
    command -v "$1" >/dev/null && return 0
    [[ " ${missing[*]} " == *" $1 "* ]] || missing+=("$1")
    return 1
}

if ! "$cmake" --install "$build" --prefix "$prefix" >/dev/null; then
    echo "FAIL: cmake --install $build --prefix $prefix"
    exit 1
fi
cd "$prefix" || exit 1

# The programs, and no other file in bin/.
expected=$(printf '%s\n' "${programs[@]%%:*}" | sort)
installed=$(find bin -mindepth 1 -printf '%f\n' 2>/dev/null | sort)
[ "$installed" = "$expected" ] ||
    fail "bin/ holds $(echo $installed), not the programs $(echo $expected)"
for name in $expected; do
    [ -f "bin/$name" ] && [ -x "bin/$name" ] || fail "bin/$name is no program"
done

# Nothing outside the places an installed program's files belong.
while IFS= read -r file; do
    case $file in
    bin/* | share/applications/*.desktop | share/icons/hicolor/*/apps/* | share/metainfo/*.metainfo.xml | \
        share/man/man1/*.1.gz | share/man/man7/*.7.gz | share/doc/orbeny/*) ;;
    *) fail "$file should not be installed" ;;
    esac
done < <(find . -mindepth 1 ! -type d -printf '%P\n')

# The width and height of a PNG file, from its header.
png_size() {
    local b
    read -ra b < <(od -An -tu1 -j16 -N8 "$1")
    [ ${#b[@]} -eq 8 ] || return 1
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

# A key's value in a desktop entry's main group.
entry_value() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1" | head -n 1
}

entries=()
for program in "${programs[@]}"; do
    name=${program%%:*}
    [ -f "share/man/man1/$name.1.gz" ] || fail "$name has no manual page share/man/man1/$name.1.gz"
    [ "$program" = "$name:desktop" ] || continue

    entry=share/applications/org.orbeny.$name.desktop
    entries+=("$entry")
    if [ ! -f "$entry" ]; then
        fail "$name has no desktop entry $entry"
        continue
    fi
    if have desktop-file-validate; then
        if ! said=$(desktop-file-validate "$entry" 2>&1) || grep -Eq 'error|warning' <<<"$said"; then
            fail "$entry is not valid: $said"
        fi
    fi
    for key in Type Name GenericName Comment Exec Icon Categories Keywords; do
        [ -n "$(entry_value "$entry" "$key")" ] || fail "$entry has no $key"
    done
    exec=$(entry_value "$entry" Exec)
    [ "${exec%% *}" = "$name" ] || fail "$entry starts \"$exec\", not $name"
    icon=$(entry_value "$entry" Icon)
    [ -f "share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$entry's icon $icon has no SVG in hicolor"
    for size in 48x48 256x256; do
        png=share/icons/hicolor/$size/apps/$icon.png
        if [ ! -f "$png" ]; then
            fail "$entry's icon $icon has no $png"
        elif [ "$(png_size "$png")" != "$size" ]; then
            fail "$png is $(png_size "$png") pixels, not $size"
        fi
    done
done

# No entry for a program that is not installed.
while IFS= read -r entry; do
    [[ " ${entries[*]} " == *" $entry "* ]] || fail "$entry belongs to no program installed"
done < <(find share/applications -name '*.desktop' 2>/dev/null)

# Every manual page reads without a warning, as man formats it.
if have man; then
    for page in share/man/man*/*; do
        said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$said" ] || fail "$page: $said"
    done
fi

# The suite's AppStream data: valid, naming each program it provides and
# each desktop entry it launches, and nothing else.
metainfo=(share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no AppStream data in share/metainfo"
named() {
    sed -n "s|.*<$1>\\(.*\\)</${1%% *}>.*|\\1|p" "${metainfo[@]}" | sort
}
[ "$(named binary)" = "$expected" ] ||
    fail "the AppStream data provides $(echo $(named binary)), not the programs $(echo $expected)"
launched=$(printf '%s\n' "${entries[@]##*/}" | sort)
[ "$(named 'launchable type="desktop-id"')" = "$launched" ] ||
    fail "the AppStream data launches $(echo $(named 'launchable type="desktop-id"')), not the entries $(echo $launched)"
if have appstreamcli; then
    for file in "${metainfo[@]}"; do
        [ -f "$file" ] || continue
        said=$(appstreamcli validate --no-net --no-color "$file" 2>&1) || fail "$file is not valid: $said"
    done
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures checks failed"
    exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: not installed: ${missing[*]} (scripts/setup.sh installs them); every other check passed"
    exit 77
fi
echo "Everything installed is in place and valid"
