# Steps shared by package_check.sh and package_install.sh, which source this
# file after `set -euo pipefail` and after making their scratch folder $work.
# A failed check is counted in $failed and the script goes on; $pid is the
# started program, for the script's cleanup to stop.

failed=0
fail() { echo "FAIL: $*"; failed=1; }
pid=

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

# Stops the started program, if there is one.
stop_program() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    pid=
}

# Starts PROGRAM headless and checks that it stays up for 3 s. NAME is the
# program in the messages; the line that it runs starts with PREFIX.
check_stays_up() {
    local program=$1 name=$2 prefix=${3-} status=0
    QT_QPA_PLATFORM=offscreen "$program" >"$work/run.log" 2>&1 </dev/null &
    pid=$!
    sleep 3
    if kill -0 "$pid" 2>/dev/null; then
        echo "$prefix$name is running after 3 s"
    else
        wait "$pid" || status=$?
        cat "$work/run.log"
        fail "$name ended within 3 s with status $status"
    fi
    stop_program
}
