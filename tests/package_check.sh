#!/usr/bin/env bash
# Checks the Debian package without installing it: builds it with CPack into
# a scratch folder, checks its file list and its Depends, asks apt whether it
# could be installed here (a simulation, which needs no root and changes
# nothing), runs lintian on it, and starts the program unpacked from it on
# an X server of its own, to see it show its start screen. Installs and
# removes no system package; for a real install see package_install.sh
# (make test-install).
# Usage: package_check.sh BUILD_DIR APP_ID ICON_SIZE...
set -euo pipefail
build=$1
id=$2
shift 2
SKIP=77
export LC_ALL=C

for tool in dpkg-deb apt-get; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: not a Debian system (no $tool)"
        exit $SKIP
    fi
done

work=$(mktemp -d)
. "$(dirname "$0")/package_lib.sh"
cleanup() {
    rm -rf "$work"
}
trap cleanup EXIT

build_deb "$build"
echo "built $(basename "$deb")"

# Exactly these files, no more: the program, its desktop files, the manual
# pages in English and Russian, and what Debian keeps in the doc folder.
expected=(/usr/bin/lab14
          /usr/share/applications/$id.desktop
          /usr/share/metainfo/$id.metainfo.xml
          /usr/share/icons/hicolor/scalable/apps/$id.svg
          /usr/share/man/man1/lab14.1.gz
          /usr/share/man/ru/man1/lab14.1.gz
          /usr/share/doc/lab14/copyright
          /usr/share/doc/lab14/changelog.Debian.gz)
for size in "$@"; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
dpkg-deb -c "$deb" >"$work/contents"
package_files <"$work/contents" >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
unexpected=$(comm -23 "$work/files" "$work/expected")
missing=$(comm -13 "$work/files" "$work/expected")
[ -z "$missing" ] || fail "the package lacks: $missing"
[ -z "$unexpected" ] || fail "the package holds files nobody expects: $unexpected"
grep -q '^-rwxr-xr-x root/root .* \./usr/bin/lab14$' "$work/contents" \
    || fail "/usr/bin/lab14 is not an executable owned by root"

# dpkg-shlibdeps found the Qt and C++ libraries; the fonts and Qt SVG (its
# image plugin draws the help's pictures) are named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation2 fonts-urw-base35 libqt6svg6; do
    [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "the package does not depend on $dep"
done

# apt could install it here: its dependencies resolve and nothing would be
# removed for it. A simulation takes no lock and needs no root.
if apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1; then
    if grep -q '^Remv ' "$work/apt.log"; then
        fail "installing the package would remove: $(grep '^Remv ' "$work/apt.log" | cut -d' ' -f2 | tr '\n' ' ')"
    fi
    grep -Eq '^Inst lab14 |^lab14 is already the newest version' "$work/apt.log" \
        || { cat "$work/apt.log"; fail "apt-get --simulate does not install lab14"; }
else
    cat "$work/apt.log"
    fail "apt-get install --simulate: apt could not install the package"
fi

# The program unpacked from the package finds every library and starts.
root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/lab14
check_libraries "$program"
check_starts "$program" "the unpacked program"

# lintian: any error fails, and any warning but the one kept on purpose:
# initial-upload-closes-no-bugs asks the first Debian revision to close the
# Debian bug that announced the package (an ITP); the package is made for
# labs, not for Debian's archive, so there is none.
if command -v lintian >/dev/null 2>&1; then
    if lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs \
            "$deb" >"$work/lintian.log" 2>&1; then
        echo "lintian: no errors, no warnings but initial-upload-closes-no-bugs"
    else
        fail "lintian: $(grep -v 'root privileges' "$work/lintian.log")"
    fi
else
    echo "SKIP: lintian is not installed (scripts/install-deps.sh installs it)"
    [ "$failed" -ne 0 ] || exit $SKIP
fi
exit "$failed"
