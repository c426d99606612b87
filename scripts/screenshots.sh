#!/usr/bin/env bash
# Pictures of the program for the README: starts the real program under its
# own X server (Xvfb, with the openbox window manager for the title bars),
# drives it with xdotool as a student would, and writes PNG files:
#   start.png     the start screen
#   part1.png     Part I after a measurement
#   chart.png     the Part I chart with two cables
#   part2.png     Part II after a measurement
#   help.png      the help window
#   help-scheme.png  the help at the measurement scheme of Part I
#   protocol.png  the first page of the protocol, saved through the save dialog
#   check.png     «Проверка протоколов» with the twenty protocols of a group
#                 (written by the test build's lab14_protocol_samples)
#
# Usage: scripts/screenshots.sh [build-dir] [output-dir]   (make screenshots)
set -euo pipefail

build_dir=${1:-build}
out_dir=${2:-docs}
program="$build_dir/lab14"
samples="$build_dir/tests/lab14_protocol_samples"
for built in "$program" "$samples"; do
    [ -x "$built" ] || { echo "screenshots: $built is not built" >&2; exit 1; }
done
for tool in Xvfb openbox xdotool import convert pdftoppm; do
    command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing (scripts/install-deps.sh screenshots)" >&2; exit 1; }
done
mkdir -p "$out_dir"

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "screenshots: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$scratch/display")"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Title bars with the icon and the caption only: which buttons a title bar
# carries is the window manager's business, and openbox would draw all three
# on every window.
cat >"$scratch/openbox.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><titleLayout>NL</titleLayout></theme>
</openbox_config>
XML
openbox --config-file "$scratch/openbox.xml" >/dev/null 2>&1 &
pids+=($!)
sleep 1

# A home of its own, so that the save dialog offers its documents folder;
# Russian number forms, as in a Russian lab.
mkdir -p "$scratch/home/Documents"
HOME="$scratch/home" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$scratch/program.log" 2>&1 &
pids+=($!)

# The id of the visible window whose caption matches, waiting for it.
window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "screenshots: no window \"$1\"" >&2
    cat "$scratch/program.log" >&2
    exit 1
}
# Waits until no visible window matches.
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "screenshots: window \"$1\" stays open" >&2
    exit 1
}
settle() { sleep 0.5; }
# A click at x, y of the window's client area.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.2
}
focus() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    sleep 0.2
}
keys() {
    xdotool key --delay 60 "$@"
    sleep 0.2
}
# Types each value into the entry dialog and presses Enter.
enter_values() {
    local dialog
    for value in "$@"; do
        dialog=$(window '^Введите [0-9]-ое значение$')
        focus "$dialog"
        keys ctrl+a
        xdotool type --delay 60 "$value"
        keys Return
    done
    gone '^Введите [0-9]-ое значение$'
}
# Picture of one window with its frame.
shot() {
    settle
    import -frame -window "$1" "$out_dir/$2"
    echo "screenshots: $out_dir/$2"
}

start=$(window '^ $')
shot "$start" start.png
focus "$start"
keys Return                       # НАЧАТЬ ВЫПОЛНЕНИЕ ЛАБОРАТОРНОЙ РАБОТЫ?

part1=$(window '^Лабораторная работа №14 \(Часть I\)$')
focus "$part1"
click "$part1" 103 161            # «Ввести частоты»
enter_values 50 100 200 500 1000
focus "$part1"
click "$part1" 60 65              # the cable box's edit
keys Down                         # МКСБ-4Х4
click "$part1" 364 161            # «Измерить»
shot "$part1" part1.png
click "$part1" 60 65
keys Down Down                    # МКСАБп-4Х4
click "$part1" 364 161
keys ctrl+g                       # «График…»
chart=$(window '^График КЗД')
shot "$chart" chart.png
focus "$chart"
keys Escape
gone '^График КЗД'

focus "$part1"
keys F1
help=$(window '^Справка$')
shot "$help" help.png
# From the end of the help back to the heading of Part I's scheme, which
# Shift+H brings to the top of the window with the scheme below it:
# «Литература», the answers, the questions, the report, Part II's scheme,
# Part I's scheme.
focus "$help"
keys ctrl+End shift+h shift+h shift+h shift+h shift+h shift+h
shot "$help" help-scheme.png
keys Escape
gone '^Справка$'

focus "$part1"
click "$part1" 480 161            # «2 часть»
part2=$(window '^Часть II$')
click "$part2" 124 169            # «Ввести напряжения»
enter_values 5 10 15 20 25
focus "$part2"
click "$part2" 80 52              # influencing cable
keys Down                         # МКСБ-4Х4
click "$part2" 80 97              # affected cable
keys Down Down Down Down Down Down  # МКСАБп-1Х4
click "$part2" 287 169            # «Измерить»
shot "$part2" part2.png

# The protocol, saved through the save dialog as the student would.
keys ctrl+s
dialog=$(window '^Сохранить протокол в PDF$')
focus "$dialog"
keys Return
gone '^Сохранить протокол в PDF$'
pdf="$scratch/home/Documents/Протокол ЛР14.pdf"
for _ in $(seq 50); do [ -s "$pdf" ] && break; sleep 0.1; done
[ -s "$pdf" ] || { echo "screenshots: the protocol was not saved" >&2; exit 1; }
pdftoppm -r 80 -png -f 1 -l 1 -singlefile "$pdf" "$scratch/protocol"
convert "$scratch/protocol.png" -bordercolor '#b0b0b0' -border 1 "$out_dir/protocol.png"
echo "screenshots: $out_dir/protocol.png"

focus "$part2"
click "$part2" 596 169            # «Выход»
gone '^Часть II$'

# The teacher's check of a group's protocols: the program started again, its
# start screen's context menu, «Проверка протоколов…», the group's folder
# typed into the folder dialog.
group="$scratch/home/Documents/ИКТ-21"
mkdir -p "$group"
QT_QPA_PLATFORM=offscreen "$samples" "$group" 20 >/dev/null
HOME="$scratch/home" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$scratch/program.log" 2>&1 &
pids+=($!)
start=$(window '^ $')
focus "$start"
keys shift+F10                    # the start screen's context menu
settle
keys Return                       # «Проверка протоколов…»
check=$(window '^Проверка протоколов$')
focus "$check"
keys alt+Cyrillic_pe              # «Выбрать папку…»
folder=$(window '^Папка с протоколами$')
focus "$folder"
keys ctrl+a
xdotool type --delay 20 "$group"
keys Return
gone '^Папка с протоколами$'
sleep 2
shot "$check" check.png
focus "$check"
keys Escape
