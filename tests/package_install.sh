#!/usr/bin/env bash
# make test-install: installs the Debian package on this machine with
# apt-get, checks the installed files, the manual pages and the installed
# program, then removes again exactly what that apt-get run installed: lab14
# and the packages apt listed as NEW for it. No other package is touched,
# whoever installed it meanwhile.
# Needs root or sudo. Refuses to run when lab14 is installed already, so an
# installed lab14 is never removed.
# Usage: package_install.sh BUILD_DIR
set -euo pipefail
build=$1
export LC_ALL=C DEBIAN_FRONTEND=noninteractive

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
    as_root=(sudo)
else
    echo "test-install: installing a package needs root or sudo" >&2
    exit 1
fi
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
if installed lab14; then
    echo "test-install: lab14 $(dpkg-query -W -f='${Version}' lab14) is installed on this machine; remove it first" >&2
    exit 1
fi

work=$(mktemp -d)
chmod 755 "$work"   # apt reads the package as its own unprivileged user
added=()            # what apt installed for the package, lab14 included
. "$(dirname "$0")/package_lib.sh"
apt_options=(-y -q --no-install-recommends -o DPkg::Lock::Timeout=300)

# Removes what apt installed, if apt would remove nothing more with it (a
# package installed meanwhile may have come to need one of them); then only
# lab14 goes, and the rest is named.
remove_added() {
    local present=() package
    for package in "${added[@]}"; do
        installed "$package" && present+=("$package")
    done
    [ ${#present[@]} -gt 0 ] || return 0
    local would
    would=$(apt-get purge --simulate "${present[@]}" 2>/dev/null | awk '/^Purg /{print $2}' | sort)
    local extra
    extra=$(comm -23 <(echo "$would") <(printf '%s\n' "${present[@]}" | sort))
    if [ -n "$extra" ]; then
        echo "test-install: removing ${present[*]} would also remove $(echo $extra); removing lab14 only"
        present=(lab14)
        installed lab14 || return 0
    fi
    echo "test-install: removing ${present[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get purge "${apt_options[@]}" "${present[@]}" >"$work/purge.log" 2>&1 \
        || { cat "$work/purge.log"; echo "FAIL: apt-get purge"; return 1; }
    for package in "${present[@]}"; do
        installed "$package" && { echo "FAIL: $package is still installed"; return 1; }
    done
    return 0
}
cleanup() {
    local status=$?
    remove_added || status=1
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

build_deb "$build"
echo "test-install: installing $(basename "$deb")"

# apt names what it is about to install before it starts; that list, and
# nothing else, is removed at the end, also when the install fails halfway.
status=0
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C \
    apt-get install "${apt_options[@]}" "$deb" >"$work/apt.log" 2>&1 || status=$?
mapfile -t added < <(awk '/^The following NEW packages will be installed:/ { list = 1; next }
                          list && /^ / { for (i = 1; i <= NF; i++) print $i; next }
                          { list = 0 }' "$work/apt.log")
echo "test-install: apt installed ${added[*]:-nothing}"
[ "$status" -eq 0 ] || { cat "$work/apt.log"; echo "FAIL: apt-get install"; exit 1; }
[[ " ${added[*]} " == *" lab14 "* ]] || { cat "$work/apt.log"; fail "apt did not list lab14 as NEW"; }

# dpkg lists every file of the package, and each is on disk.
dpkg-deb -c "$deb" | package_files >"$work/files"
dpkg -L lab14 | sort >"$work/listed"
while read -r path; do
    grep -qx "$path" "$work/listed" || fail "dpkg -L lab14 does not list $path"
    [ -f "$path" ] || fail "$path is listed but not on disk"
done <"$work/files"
check_libraries /usr/bin/lab14

# man finds the manual page in English and in Russian.
if command -v man >/dev/null 2>&1; then
    [ "$(man -w lab14)" = /usr/share/man/man1/lab14.1.gz ] || fail "man -w lab14: $(man -w lab14 2>&1)"
    [ "$(man -L ru -w lab14)" = /usr/share/man/ru/man1/lab14.1.gz ] || fail "man -L ru -w lab14: $(man -L ru -w lab14 2>&1)"
fi

# The installed program starts: its start screen comes up.
check_starts /usr/bin/lab14 /usr/bin/lab14 "test-install: "
exit "$failed"
