#!/usr/bin/env bash
# Builds Qt 6.4.2 for 64-bit Windows once: qtbase, qtsvg and qtcharts,
# static, release, with Debian's MinGW-w64 (posix threads) and Debian's own
# Qt 6.4.2 as the host tools (moc, rcc, uic: a cross build needs the same
# version). The result lives in a cache folder outside every build tree and
# is reused by every later `make windows`.
#
# One Qt for each stamp: the stamp names what makes a Qt what it is (the
# version, the options below, the toolchain file's contents and a digest of
# each module's source files, their names and contents, so that a tree and a
# tarball of the same sources give the same stamp), and the Qt's folder is
# named after it, qt-6.4.2-win64-static-<digest of the stamp>. A Qt is built
# in a folder of its own beside the others and renamed into place when it is
# whole; once there it is never changed. Builds take turns (one builds, a
# second one waits for it and then finds that Qt); a Qt in use by a build
# (--use) is never deleted, and one that no build has used for 30 days is
# removed when another Qt is built.
#
# Usage: windows-qt.sh               build the Qt if it is not there yet; print its folder
#        windows-qt.sh --use CMD...  the same, then run CMD with LAB14_QT_PREFIX set to
#                                    that folder, holding the Qt for CMD's whole run
#
# Sources. By default Debian's signed source packages qt6-base, qt6-svg and
# qt6-charts 6.4.2, fetched with apt-get source through a sources list and
# state folder of this script's own (nothing under /etc/apt changes).
# QT_SOURCE_DIR may name a folder holding qtbase-everywhere-src-6.4.2,
# qtsvg-everywhere-src-6.4.2 and qtcharts-everywhere-src-6.4.2, as trees or
# tarballs (.tar.xz, .tar.gz, .tar.bz2); a module found there is taken from
# there, the others from apt.
#
# Environment: LAB14_CACHE_DIR (default ${XDG_CACHE_HOME:-$HOME/.cache}/lab14),
# QT_SOURCE_DIR, JOBS (default: the number of cores).
set -euo pipefail

qt_version=6.4.2
cache=${LAB14_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/lab14}
here=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$here/cmake/mingw-w64.cmake
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# A Qt no build has used for this many days is removed when another is built.
keep_days=30

use=()
case "${1:-}" in
    --use) shift; use=("$@"); [ ${#use[@]} -gt 0 ] || { echo "windows-qt: --use needs a command" >&2; exit 2; } ;;
    "") ;;
    *) echo "windows-qt: unknown argument '$1' (usage: windows-qt.sh [--use COMMAND...])" >&2; exit 2 ;;
esac

say() { echo "windows-qt: $*" >&2; }
fail() { say "$*"; exit 1; }

# Every tool here runs with its messages in English, whatever the user's
# locale: the logs are searched for "error".
export LC_ALL=C

# One run of this script at a time looks at the cache, fetches sources and
# builds: a second one waits here, and afterwards finds the first one's Qt.
# The lock is let go as soon as this run holds its Qt (below).
mkdir -p "$cache"
exec 9>"$cache/qt.lock"
if ! flock -n 9; then
    say "another build is looking for or building Qt in $cache; waiting for it"
    flock 9
fi

# What the program uses of Qt, and nothing else: no SQL, network, D-Bus or
# OpenGL. Accessibility (UI Automation on Windows), PrintSupport, Qt Test and
# the windows and offscreen platform plugins stay. Debian's qt6-base source
# leaves out Wintab (tablets), so tablet events are off too. Freetype is
# Qt's own copy: the offscreen plugin, on which the tests run, draws with it.
qtbase_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_static_runtime=ON
    -DFEATURE_optimize_size=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_opengl=OFF
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_freetype=ON
    -DFEATURE_system_freetype=OFF
    -DFEATURE_harfbuzz=ON
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_accessibility=ON
    -DFEATURE_printsupport=ON
    -DFEATURE_testlib=ON
)

# --- The host Qt: Debian's, the same version ---------------------------------
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
case "$host_version" in
    "$qt_version"+*|"$qt_version"-*) ;;
    *) fail "the host tools must be Qt $qt_version (Debian's qt6-base-dev), found '${host_version:-none}'" ;;
esac
command -v x86_64-w64-mingw32-g++-posix >/dev/null ||
    fail "x86_64-w64-mingw32-g++-posix is missing: scripts/install-deps.sh windows installs it"

# --- Sources ------------------------------------------------------------------
src_root=$cache/src
mkdir -p "$src_root"

# The private apt set-up: the system's own mirrors, for source packages.
apt_dir=$cache/apt
apt_opts=(
    -o "Dir::Etc::sourcelist=$apt_dir/sources.list"
    -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
    -o "Dir::State=$apt_dir/state"
    -o "Dir::State::status=/var/lib/dpkg/status"
    -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=true"
)
# Read once a run (source_dir runs in a subshell, so a file marks it).
apt_marker=$apt_dir/updated.$$
apt_prepare() {
    [ -f "$apt_marker" ] && return 0
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
    # Each deb entry of the system's lists again as deb-src, with its keys.
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list > "$apt_dir/sources.list" 2>/dev/null || : > "$apt_dir/sources.list"
    rm -f "$apt_dir/sources.list.d/"*
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
    done
    say "reading the source package lists (private apt state in $apt_dir)"
    apt-get "${apt_opts[@]}" update >"$apt_dir/update.log" 2>&1 ||
        say "apt-get update reported errors (see $apt_dir/update.log)"
    touch "$apt_marker"
}

# What a source tree is, for the stamp: a digest of its files' names and
# contents (a link by where it points), whatever supplied them: a tree, a
# tarball unpacked here or a Debian source package. Git's own folder and this
# script's marker are not part of the source.
source_identity() {
    local digest
    digest=$(cd "$1" && {
        find . \( -name .git -o -name .lab14-source \) -prune -o -type f -print0 | sort -z | xargs -0 -r sha256sum
        find . \( -name .git -o -name .lab14-source \) -prune -o -type l -printf '%p -> %l\n' | sort
    } | sha256sum | cut -d' ' -f1) || return 1
    echo "files $digest"
}

# source_dir MODULE DEBIAN_SOURCE_PACKAGE: prints the folder of the module's
# source, unpacking it first if need be; on failure says what is missing.
source_dir() {
    local module=$1 package=$2 name=$1-everywhere-src-$qt_version tarball identity
    if [ -n "${QT_SOURCE_DIR:-}" ]; then
        if [ -f "$QT_SOURCE_DIR/$name/CMakeLists.txt" ]; then
            echo "$QT_SOURCE_DIR/$name"
            return 0
        fi
        # A tarball is unpacked once into a folder named after its checksum.
        for tarball in "$QT_SOURCE_DIR/$name".tar.{xz,gz,bz2}; do
            [ -f "$tarball" ] || continue
            identity=$(sha256sum "$tarball" | cut -c1-16)
            local tree=$src_root/$name.$identity
            if [ ! -f "$tree/CMakeLists.txt" ]; then
                say "unpacking $tarball"
                rm -rf "$tree.partial"
                mkdir -p "$tree.partial"
                tar -xf "$tarball" -C "$tree.partial" --strip-components=1
                echo "tarball $(sha256sum "$tarball" | cut -d' ' -f1)" > "$tree.partial/.lab14-source"
                rm -rf "$tree"
                mv "$tree.partial" "$tree"
            fi
            echo "$tree"
            return 0
        done
    fi
    local debian_tree=$src_root/debian-$package
    if [ -f "$debian_tree/CMakeLists.txt" ]; then
        echo "$debian_tree"
        return 0
    fi
    apt_prepare
    local work=$src_root/apt-$package
    rm -rf "$work" && mkdir -p "$work"
    say "fetching Debian's source package $package $qt_version"
    if ! (cd "$work" && apt-get "${apt_opts[@]}" source --download-only "$package" >"$work/apt.log" 2>&1); then
        sed 's/^/    /' "$work/apt.log" | tail -n 5 >&2
        say "the source of $module $qt_version is missing: the package mirror did not serve"
        say "Debian's source package $package. Supply it yourself: put Qt's"
        say "$name (a tree, or $name.tar.xz from"
        say "Qt's download site or 'git archive v$qt_version' of Qt's $module repository)"
        say "in a folder, and run again with QT_SOURCE_DIR=that-folder."
        return 1
    fi
    local dsc
    dsc=$(ls "$work"/"$package"_*.dsc)
    case "$dsc" in
        *_"$qt_version"[-+]*) ;;
        *) say "the mirror serves $(basename "$dsc"), not $package $qt_version"; return 1 ;;
    esac
    # Unpacked with Debian's patches applied, as Debian builds it.
    (cd "$work" && dpkg-source -x "$dsc" tree >"$work/unpack.log" 2>&1) ||
        { say "dpkg-source could not unpack $dsc (see $work/unpack.log)"; return 1; }
    echo "debian $(basename "$dsc") $(sha256sum "$dsc" | cut -d' ' -f1)" > "$work/tree/.lab14-source"
    mv "$work/tree" "$debian_tree"
    rm -rf "$work"
    echo "$debian_tree"
}

trap 'rm -f "$apt_marker"' EXIT
# The modules in the order they are built, each with its Debian source package.
modules=(qtbase:qt6-base qtsvg:qt6-svg qtcharts:qt6-charts)
declare -A sources
for entry in "${modules[@]}"; do
    sources[${entry%%:*}]=$(source_dir "${entry%%:*}" "${entry#*:}") || exit 1
done

# The stamp names everything that makes this Qt what it is: the version, the
# options, the toolchain file and each module's source; the Qt's folder is
# named after it.
stamp_text="qt $qt_version; ${qtbase_options[*]}; $(sha256sum "$toolchain" | cut -d' ' -f1)"
for entry in "${modules[@]}"; do
    identity=$(source_identity "${sources[${entry%%:*}]}") || fail "could not read the source in ${sources[${entry%%:*}]}"
    stamp_text+="; ${entry%%:*} $identity"
done
prefix=$cache/qt-$qt_version-win64-static-$(printf '%s' "$stamp_text" | sha256sum | cut -c1-16)

# hold QT: this run holds that Qt (a shared lock on QT.lock, taken while the
# cache's lock is held, so that no removal comes in between), and tells when
# it was last used.
hold() {
    exec 8>"$1.lock"
    flock -s 8
    touch "$1.used"
}

if [ ! -f "$prefix/lab14-qt.stamp" ]; then
    for entry in "${modules[@]}"; do
        say "${entry%%:*} from ${sources[${entry%%:*}]}"
    done

    # --- Build, aside ---------------------------------------------------------
    # Qt is configured for, built in and installed into folders of this run's
    # own, then renamed into place whole. Its CMake files find their folder
    # from where they are, and its toolchain file loads a copy of ours kept in
    # the cache by its checksum, so it needs no checkout and may move.
    work=$(mktemp -d "$cache/building.XXXXXX")
    staged=$work/qt
    build_root=$work/build
    logs=$cache/logs
    mkdir -p "$build_root" "$logs" "$cache/toolchains"
    kept_toolchain=$cache/toolchains/mingw-w64-$(sha256sum "$toolchain" | cut -c1-16).cmake
    [ -f "$kept_toolchain" ] || { cp "$toolchain" "$kept_toolchain.partial" && mv "$kept_toolchain.partial" "$kept_toolchain"; }
    trap 'rm -f "$apt_marker"; rm -rf "$work"' EXIT
    start=$(date +%s)

    say "configuring qtbase (log: $logs/qtbase.log)"
    cmake -G Ninja -S "${sources[qtbase]}" -B "$build_root/qtbase" \
        -DCMAKE_TOOLCHAIN_FILE="$kept_toolchain" \
        -DCMAKE_INSTALL_PREFIX="$staged" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)"/cmake \
        "${qtbase_options[@]}" >"$logs/qtbase.log" 2>&1 ||
        { tail -n 30 "$logs/qtbase.log" >&2; fail "qtbase did not configure"; }
    say "building qtbase with $jobs jobs"
    cmake --build "$build_root/qtbase" --parallel "$jobs" >>"$logs/qtbase.log" 2>&1 ||
        { grep -m 20 -B2 -A8 'error' "$logs/qtbase.log" >&2 || tail -n 30 "$logs/qtbase.log" >&2; fail "qtbase did not build"; }
    cmake --install "$build_root/qtbase" >>"$logs/qtbase.log" 2>&1 || fail "qtbase did not install"

    # The other modules, against the Qt just installed.
    for entry in "${modules[@]:1}"; do
        module=${entry%%:*} log=$logs/${entry%%:*}.log
        say "configuring and building $module (log: $log)"
        cmake -G Ninja -S "${sources[$module]}" -B "$build_root/$module" \
            -DCMAKE_TOOLCHAIN_FILE="$staged/lib/cmake/Qt6/qt.toolchain.cmake" \
            -DCMAKE_INSTALL_PREFIX="$staged" \
            -DCMAKE_BUILD_TYPE=Release \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >"$log" 2>&1 ||
            { tail -n 30 "$log" >&2; fail "$module did not configure"; }
        cmake --build "$build_root/$module" --parallel "$jobs" >>"$log" 2>&1 ||
            { grep -m 20 -B2 -A8 'error' "$log" >&2 || tail -n 30 "$log" >&2; fail "$module did not build"; }
        cmake --install "$build_root/$module" >>"$log" 2>&1 || fail "$module did not install"
    done

    echo "$stamp_text" > "$staged/lab14-qt.stamp"
    # A folder without a stamp is an unfinished one that no build can hold.
    rm -rf "$prefix"
    mv -T "$staged" "$prefix"
    rm -rf "$work"
    say "Qt $qt_version for Windows built in $(( $(date +%s) - start )) s with $jobs jobs: $prefix"

    # Qts that no build has used for $keep_days days go, unless a build holds
    # one now; so do the remains of builds that were stopped.
    for old in "$cache"/qt-"$qt_version"-win64-static-*; do
        case "$old" in *.lock | *.used) continue ;; esac
        [ "$old" != "$prefix" ] && [ -d "$old" ] || continue
        [ -n "$(find "$old.used" -mtime -"$keep_days" 2>/dev/null)" ] && continue
        (
            exec 7>"$old.lock"
            flock -n -x 7 || exit 0
            say "removing $old, unused for $keep_days days"
            mv -T "$old" "$old.removing" && rm -rf "$old.removing" "$old.used"
        )
    done
    for old in "$cache"/building.*; do
        [ -d "$old" ] && rm -rf "$old"
    done
fi

hold "$prefix"
# The cache's lock is let go: others may build or use their Qt meanwhile.
exec 9>&-
if [ ${#use[@]} -eq 0 ]; then
    echo "$prefix"
    exit 0
fi
# COMMAND runs with this Qt held; neither it nor what it leaves running keeps
# the lock open.
export LAB14_QT_PREFIX=$prefix
"${use[@]}" 8>&-
