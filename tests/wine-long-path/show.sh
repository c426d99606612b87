#!/usr/bin/env bash
# Shows that a long path typed into Windows' save dialog ends the program
# under Wine, whatever the program asks of the dialog. save_dialog.c is
# cross-built with MinGW-w64 and run in a Wine prefix of its own on its own X
# server, once with the plain set-up and once with lab14's (see there). Into
# each dialog a path in folders that exist is typed and Enter pressed: first
# one of 200 characters, which is chosen, then one of 340, which ends the
# program with a page fault (Wine's file dialog copies the path into a
# buffer of MAX_PATH, 260, characters on its stack).
# Not part of the build or the tests; needs what `make test-windows` needs.
# Usage: tests/wine-long-path/show.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../wine_desktop.sh"
export WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

x86_64-w64-mingw32-gcc -municode -O2 -o "$scratch/save_dialog.exe" "$here/save_dialog.c" -lcomdlg32
DISPLAY= wineboot --init >/dev/null 2>&1
DISPLAY= wine winecfg /v win10 >/dev/null 2>&1
# No crash dialog to wait on: Wine's debugger writes its backtrace to the
# program's standard error and the program ends.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wineserver -w
start_desktop

# A path of the given length in C:\ (folders of 40 letters, all made), the
# file name making up the rest.
long_path() {
    local path='C:\' unix=$WINEPREFIX/drive_c
    while [ $(( ${#path} + 41 + 12 )) -le "$1" ]; do
        path+="$(printf 'f%.0s' $(seq 40))\\"
        unix+="/$(printf 'f%.0s' $(seq 40))"
    done
    mkdir -p "$unix"
    local name
    name=$(printf 'p%.0s' $(seq $(( $1 - ${#path} - 4 ))))
    echo "$path$name.pdf"
}

for setup in plain lab14; do
    for length in 200 340; do
        path=$(long_path "$length")
        wine "$scratch/save_dialog.exe" "$setup" >"$scratch/out" 2>&1 &
        program=$!
        dialog=
        for _ in $(seq 200); do
            dialog=$(xdotool search --onlyvisible --name "^$setup set-up\$" 2>/dev/null | head -n 1 || true)
            [ -n "$dialog" ] && break
            sleep 0.1
        done
        [ -n "$dialog" ] || { echo "show: no dialog of the $setup set-up" >&2; exit 1; }
        xdotool windowactivate --sync "$dialog" 2>/dev/null || true
        # The dialog under Wine takes in its activation in its own time,
        # which nothing outside it tells.
        sleep 0.5
        xdotool key ctrl+a && xdotool type --delay 5 "$path" && xdotool key Return
        status=0
        for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
        if kill -0 "$program" 2>/dev/null; then
            kill "$program"
            result="still running (the dialog stayed open)"
        else
            wait "$program" || status=$?
            result="$(tr -d '\r' <"$scratch/out" | grep -m 1 -E '^(chosen|failed|cancelled)')" || true
            # After a fault, the innermost frame of the debugger's backtrace,
            # and whether the saved registers hold typed letters ("ffff" in
            # UTF-16): the stack was overwritten by the path.
            frame=$(sed -n 's/^=>0 0x[0-9a-f]* \([A-Za-z0-9_]*\)+0x.* in \([a-z0-9]*\) .*/\1 (\2)/p' "$scratch/out")
            if [ -n "$frame" ]; then
                result="page fault in $frame"
                grep -q -E '(rbx|rsi|rdi):0066006600660066' "$scratch/out" && result+=", saved registers overwritten by the typed path"
            fi
            [ "$result" = "chosen: $path" ] && result="the typed path chosen"
            result+=", exit status $status"
        fi
        printf '%-6s set-up, %3d characters typed: %s\n' "$setup" "${#path}" "$result"
    done
done
