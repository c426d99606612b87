#!/usr/bin/env bash
# Installs the build into a scratch folder, as a package build would, and
# checks that the program, its desktop entry, icons and metainfo land where a
# freedesktop desktop looks for them and name one another consistently.
# Usage: install_check.sh BUILD_DIR APP_ID ICON_SIZE...
set -euo pipefail
build=$1
id=$2
shift 2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

failed=0
fail() { echo "FAIL: $*"; failed=1; }
need() { [ -f "$root$1" ] || fail "not installed: $1"; }

desktop=/usr/share/applications/$id.desktop
metainfo=/usr/share/metainfo/$id.metainfo.xml
need /usr/bin/lab14
[ -x "$root/usr/bin/lab14" ] || fail "/usr/bin/lab14 is not executable"
need "$desktop"
need "$metainfo"
need /usr/share/icons/hicolor/scalable/apps/$id.svg
need /usr/share/doc/lab14/copyright
need /usr/share/doc/lab14/changelog.Debian.gz
need /usr/share/man/man1/lab14.1.gz
need /usr/share/man/ru/man1/lab14.1.gz
for size in "$@"; do
    icon=/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    need "$icon"
    if [ -f "$root$icon" ]; then
        file -b "$root$icon" | grep -q "^PNG image data, $size x $size," \
            || fail "$icon is not a $size x $size PNG: $(file -b "$root$icon")"
    fi
done
[ "$failed" -eq 0 ] || exit 1

# The desktop entry starts the installed program and shows the installed icon;
# the metainfo describes that entry.
grep -qx "Exec=lab14" "$root$desktop" || fail "$desktop does not start lab14"
grep -qx "Icon=$id" "$root$desktop" || fail "$desktop does not name the icon $id"
grep -q "<id>$id</id>" "$root$metainfo" || fail "$metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root$metainfo" \
    || fail "$metainfo does not launch $id.desktop"

# Debian's validators, on the installed tree: any error, warning or hint fails.
out=$(desktop-file-validate "$root$desktop" 2>&1) || true
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree"
exit "$failed"
