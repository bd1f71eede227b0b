#!/usr/bin/env bash
# What `cmake --install` puts into a prefix, checked there: the programs, and
# nothing else of the build (no test, benchmark or fuzz program, no library);
# each windowed program's desktop entry, valid, starting the program and
# naming its icon, which lies in the hicolor theme drawn and at 48 and 256
# pixels; each windowed program's AppStream component, valid (pedantic, not
# a note), its own id, name, summary and the entry's categories, launching
# its entry, and its screenshot in the source tree (docs/...) at least 620
# pixels wide; among the components every program provided, and no
# component for none; every manual page read without a warning by man and
# by mandoc's lint.
#
#   installed.sh CMAKE BUILD_DIR SOURCE_DIR PROGRAM...
#
# Each PROGRAM is the name of a program the build installs, with ":ID" (the
# desktop entry's name less ".desktop") for one the desktop starts from its
# menu (orbeny_install_program). A screenshot's address
# https://orbeny.example/PATH is the file SOURCE_DIR/PATH.
#
# scripts/setup.sh installs the validators (desktop-file-validate,
# appstreamcli, man, mandoc). Where one is missing, the checks that need it
# are skipped, and once every other check has passed the test says which and
# ends with 77, which ctest shows as skipped.
set -uo pipefail

cmake=$1
build=$2
source=$3
programs=("${@:4}")
[ ${#programs[@]} -gt 0 ] || { echo "FAIL: no program named: installed.sh CMAKE BUILD_DIR SOURCE_DIR PROGRAM..."; exit 1; }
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

# The texts of an element in an AppStream file, one a line (each element on
# a line of its own, as ours are written).
component_values() {
    sed -n "s|^ *<$2>\\(.*\\)</${2%% *}>\$|\\1|p" "$1"
}

entries=()
components=()
provided=()
for program in "${programs[@]}"; do
    name=${program%%:*}
    [ -f "share/man/man1/$name.1.gz" ] || fail "$name has no manual page share/man/man1/$name.1.gz"
    [ "$program" != "$name" ] || continue
    id=${program#*:}

    entry=share/applications/$id.desktop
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

# Each windowed program's AppStream component, as a software centre shows it.
for program in "${programs[@]}"; do
    name=${program%%:*}
    [ "$program" != "$name" ] || continue
    id=${program#*:}
    metainfo=share/metainfo/$id.metainfo.xml
    components+=("$metainfo")
    if [ ! -f "$metainfo" ]; then
        fail "$name has no AppStream component $metainfo"
        continue
    fi
    [ "$(component_values "$metainfo" id)" = "$id" ] || fail "$metainfo's id is not $id"
    for element in name summary developer_name; do
        [ "$(component_values "$metainfo" "$element" | wc -l)" -eq 1 ] || fail "$metainfo has no one $element"
    done
    [ "$(component_values "$metainfo" 'launchable type="desktop-id"')" = "$id.desktop" ] ||
        fail "$metainfo launches $(component_values "$metainfo" 'launchable type="desktop-id"'), not $id.desktop"
    categories=$(component_values "$metainfo" category | tr '\n' ';')
    [ -n "$categories" ] && [ "$categories" = "$(entry_value "share/applications/$id.desktop" Categories)" ] ||
        fail "$metainfo's categories $categories are not its entry's"
    binaries=$(component_values "$metainfo" binary)
    grep -qx "$name" <<<"$binaries" || fail "$metainfo does not provide $name"
    provided+=($binaries)
    images=$(sed -n 's|^ *<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">https://orbeny.example/\(.*\)</image>$|\1x\2 \3|p' \
        "$metainfo")
    [ -n "$images" ] || fail "$metainfo shows no screenshot from https://orbeny.example/"
    while read -r size path; do
        [ -n "$path" ] || continue
        if [ ! -f "$source/$path" ]; then
            fail "$metainfo's screenshot $path is not in the source tree"
        elif [ "$(png_size "$source/$path")" != "$size" ]; then
            fail "$metainfo's screenshot $path is $(png_size "$source/$path"), not $size as it says"
        elif [ "${size%x*}" -lt 620 ]; then
            fail "$metainfo's screenshot $path is $size, narrower than 620 pixels"
        fi
    done <<<"$images"
    if have appstreamcli; then
        said=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1)
        status=$?
        if [ $status -ne 0 ] || grep -Eq '^[EWIP]: ' <<<"$said"; then fail "$metainfo: $said"; fi
    fi
done

# Every program provided by a component, and no component for no program.
[ "$(printf '%s\n' "${provided[@]}" | sort)" = "$expected" ] ||
    fail "the AppStream components provide $(echo "${provided[@]}"), not the programs $(echo $expected)"
while IFS= read -r metainfo; do
    [[ " ${components[*]} " == *" $metainfo "* ]] || fail "$metainfo belongs to no program installed"
done < <(find share/metainfo -type f 2>/dev/null)

# Every manual page reads without a warning, as man formats it and as
# mandoc's lint reads it.
for page in share/man/man*/*; do
    if have man; then
        said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$said" ] || fail "$page: $said"
    fi
    if have mandoc; then
        said=$(zcat "$page" | mandoc -T lint -W warning 2>&1)
        [ -z "$said" ] || fail "$page: $said"
    fi
done

if [ "$failures" -gt 0 ]; then
    echo "$failures checks failed"
    exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: not installed: ${missing[*]} (scripts/setup.sh installs them); every other check passed"
    exit 77
fi
echo "Everything installed is in place and valid"
