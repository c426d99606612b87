#!/usr/bin/env bash
# Runs a Windows program under Wine for `make test-windows`, as ctest's
# CMAKE_CROSSCOMPILING_EMULATOR: the tests' own Wine prefix (LAB14_WINEPREFIX,
# by default in the cache folder beside the Windows Qt), a 64-bit Windows 10, no
# Wine debug output, no offer to install Mono or Gecko, no menu entries
# written to the Linux desktop.
#   wine_run.sh --prepare   makes the prefix, once
#   wine_run.sh PROGRAM.exe ARGS...
set -euo pipefail
cache=${LAB14_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/lab14}
export WINEPREFIX=${LAB14_WINEPREFIX:-$cache/wine}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ "${1:-}" = --prepare ]; then
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        DISPLAY= wineboot --init >/dev/null 2>&1
        # Wine's prefix says Windows 7; the program is for Windows 10 and 11.
        DISPLAY= wine winecfg /v win10 >/dev/null 2>&1
        wineserver --wait
    fi
    exit 0
fi
exec wine "$@"
