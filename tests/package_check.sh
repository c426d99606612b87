#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine with apt-get (so its
# dependencies resolve), checks that its files are where dpkg says, starts the
# installed program headless and sees it stay up, then removes the package
# and whatever it pulled in, leaving the machine as it was.
# Needs root or password-less sudo; otherwise it is skipped (exit 77).
# Usage: package_check.sh BUILD_DIR APP_ID ICON_SIZE...
set -euo pipefail
build=$1
id=$2
shift 2
SKIP=77

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "SKIP: not a Debian system (no dpkg-query or apt-get)"
    exit $SKIP
fi
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
else
    echo "SKIP: installing a package needs root or password-less sudo; run as root to test the package"
    exit $SKIP
fi
if dpkg-query -W -f='${Status}' lab14 2>/dev/null | grep -q 'install ok installed'; then
    echo "SKIP: lab14 $(dpkg-query -W -f='${Version}' lab14) is installed on this machine; remove it to test the package"
    exit $SKIP
fi

work=$(mktemp -d)
chmod 755 "$work"
before=$work/packages-before
dpkg-query -W -f='${Package}\n' | sort >"$before"
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    if dpkg-query -W -f='${Status}' lab14 2>/dev/null | grep -q 'install ok'; then
        "${as_root[@]}" apt-get purge -y -q -o DPkg::Lock::Timeout=300 lab14 >/dev/null || echo "could not remove lab14"
        # Dependencies the package pulled in go as well.
        added=$(dpkg-query -W -f='${Package}\n' | sort | comm -13 "$before" -)
        if [ -n "$added" ]; then
            # shellcheck disable=SC2086
            "${as_root[@]}" apt-get purge -y -q -o DPkg::Lock::Timeout=300 $added >/dev/null \
                || echo "could not remove $added"
        fi
    fi
    rm -rf "$work"
}
trap cleanup EXIT

failed=0
fail() { echo "FAIL: $*"; failed=1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$work"/lab14_*.deb)
echo "built $(basename "$deb")"

# dpkg-shlibdeps found the Qt and C++ libraries; the fonts are named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation2 fonts-urw-base35; do
    [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "the package does not depend on $dep"
done

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=300 "$deb" >"$work/apt.log" 2>&1 \
    || { cat "$work/apt.log"; echo "FAIL: apt-get install"; exit 1; }

# Every expected file is listed by dpkg and present there.
dpkg -L lab14 >"$work/files"
expected=(/usr/bin/lab14
          /usr/share/applications/$id.desktop
          /usr/share/metainfo/$id.metainfo.xml
          /usr/share/icons/hicolor/scalable/apps/$id.svg
          /usr/share/doc/lab14/copyright)
for size in "$@"; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for path in "${expected[@]}"; do
    grep -qx "$path" "$work/files" || fail "dpkg -L lab14 does not list $path"
    [ -f "$path" ] || fail "$path is listed but not on disk"
done
missing=$(ldd /usr/bin/lab14 | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found: $missing"

# The installed program starts and stays up.
QT_QPA_PLATFORM=offscreen /usr/bin/lab14 >"$work/run.log" 2>&1 </dev/null &
pid=$!
sleep 3
if kill -0 "$pid" 2>/dev/null; then
    echo "/usr/bin/lab14 is running after 3 s"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
else
    status=0
    wait "$pid" || status=$?
    cat "$work/run.log"
    fail "/usr/bin/lab14 ended within 3 s with status $status"
fi
pid=
exit "$failed"
