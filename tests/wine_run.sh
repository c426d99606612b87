#!/usr/bin/env bash
# Runs a Windows program under Wine for `make test-windows`, as ctest's
# CMAKE_CROSSCOMPILING_EMULATOR: the tests' own Wine prefix (LAB14_WINEPREFIX;
# `make test-windows` gives each build tree its own, in that tree, so that two
# checkouts tested at once do not share one; by default the cache folder's),
# a 64-bit Windows 10, no Wine debug output, no offer to install Mono or
# Gecko, no menu entries written to the Linux desktop, Qt Test's log on
# standard output, the QT_* variables passed on.
#   wine_run.sh --prepare   makes the prefix, once
#   wine_run.sh PROGRAM.exe ARGS...
set -euo pipefail
cache=${LAB14_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/lab14}
export WINEPREFIX=${LAB14_WINEPREFIX:-$cache/wine}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine hands no QT_* variable of the Unix environment to a Windows program
# (they are meant for Linux's Qt); WINEQT_* reaches it as QT_*. So the
# tests' QT_QPA_PLATFORM and QT_SCALE_FACTOR are passed on that way. And Qt
# Test logs to the debugger unless told to use the standard streams, since
# under Wine they are pipes, not a console.
export QT_FORCE_STDERR_LOGGING=1
# The offscreen platform, on which the tests run, reads the fonts of one
# folder (on Windows, as on Linux, the program finds its faces' metric-
# compatible stand-ins: Liberation, Nimbus Sans Narrow, DejaVu), kept in the
# prefix.
fonts=$WINEPREFIX/lab14-fonts
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-Z:${fonts//\//\\}}
while IFS='=' read -r name _; do
    case "$name" in
        QT_*) export "WINE$name=${!name}" ;;
    esac
done < <(env)
if [ "${1:-}" = --prepare ]; then
    mkdir -p "$fonts"
    for font in /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/opentype/urw-base35/NimbusSansNarrow-*.otf \
                /usr/share/fonts/truetype/dejavu/*.ttf; do
        [ -f "$font" ] && ln -sf "$font" "$fonts/"
    done
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        DISPLAY= wineboot --init >/dev/null 2>&1
        # Wine's prefix says Windows 7; the program is for Windows 10 and 11.
        DISPLAY= wine winecfg /v win10 >/dev/null 2>&1
        wineserver --wait
        # Wine links the user's Documents, Desktop and the like to the Linux
        # home folder; here they are folders of the prefix, so that what the
        # tests save stays in it.
        for link in "$WINEPREFIX/drive_c/users/"*/*; do
            if [ -L "$link" ]; then
                rm "$link" && mkdir "$link"
            fi
        done
    fi
    # One Wine server for the whole run, started before the tests: a dozen
    # test programs starting it together wait on each other for half a minute.
    wineserver --persistent=60
    DISPLAY= wine cmd /c exit >/dev/null 2>&1
    exit 0
fi
exec wine "$@"
