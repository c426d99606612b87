# Steps shared by package_check.sh and package_install.sh, which source this
# file after `set -euo pipefail` and after making their scratch folder $work.
# A failed check is counted in $failed and the script goes on.

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Builds the Debian package of BUILD_DIR with CPack into $work; sets $deb.
build_deb() {
    cpack -G DEB --config "$1/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
        || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
    deb=$(ls "$work"/lab14_*.deb)
}

# The paths of the files (not the folders) in a `dpkg-deb -c` listing on
# standard input, sorted.
package_files() {
    awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort
}

# PROGRAM finds every library it links to.
check_libraries() {
    local notfound
    notfound=$(ldd "$1" | grep 'not found' || true)
    [ -z "$notfound" ] || fail "libraries not found: $notfound"
}

# Starts PROGRAM on an X server of its own and checks that it shows its
# start screen and is still running then (program_starts.py), rather than
# that it is still running after some seconds: a program that ends or
# hangs before its start screen fails, and one that starts is done with
# at once. NAME is the program in the messages; the line that it runs
# starts with PREFIX.
check_starts() {
    local program=$1 name=$2 prefix=${3-} said status=0
    said=$(python3 "$(dirname "${BASH_SOURCE[0]}")/program_starts.py" "$program") || status=$?
    case $status in
        0) echo "$prefix$name $said" ;;
        77) echo "$said" ;;
        *) fail "$name: $said" ;;
    esac
}
