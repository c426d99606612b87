#!/usr/bin/env bash
# Starts the program where no display can be opened and checks that it says
# so in one line on standard error, in Russian and in English, prints nothing
# else and ends with status 1 (not Qt's abort).
# Usage: no_display_check.sh PROGRAM
set -uo pipefail
program=$1
# An X display number no server listens on.
display=9999
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display - 1))
done

failed=0
# case name | environment (after all display variables are unset) | the Russian
# and the English words the line holds
cases=(
    "no display named||нет дисплея|no display"
    "X display unreachable|DISPLAY=:$display|не удаётся открыть дисплей «:$display»|cannot open display \":$display\""
    "X platform, no X display|QT_QPA_PLATFORM=xcb|не удаётся открыть дисплей X|cannot open the X display"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name settings russian english <<<"$entry"
    out=$(mktemp) err=$(mktemp)
    # shellcheck disable=SC2086
    timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $settings \
        "$program" >"$out" 2>"$err" </dev/null
    status=$?
    lines=$(wc -l <"$err")
    line=$(head -n 1 "$err")
    problem=
    [ "$status" -eq 1 ] || problem="status $status, not 1"
    [ "$lines" -eq 1 ] || problem="$problem; $lines lines on stderr, not 1"
    [[ "$line" == *"$russian"* ]] || problem="$problem; no \"$russian\""
    [[ "$line" == *"$english"* ]] || problem="$problem; no \"$english\""
    [ ! -s "$out" ] || problem="$problem; output on stdout"
    if [ -n "$problem" ]; then
        echo "FAIL: $name: ${problem#; }"
        sed 's/^/    stderr: /' "$err"
        failed=1
    else
        echo "ok: $name: $line"
    fi
    rm -f "$out" "$err"
done
exit "$failed"
