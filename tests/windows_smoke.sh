#!/usr/bin/env bash
# The Windows program and its installers under Wine, as a lab administrator
# and a student meet them (the last step of `make test-windows`):
#   1. the setup program, silently (/S): the files in Program Files, the
#      Start-menu shortcut, the entry under installed programs;
#   2. the installed lab14.exe on its own X server (Xvfb, openbox), Russian
#      regional settings: the start screen, Part I, five frequencies typed,
#      a cable, «Измерить», Ctrl+C (xclip reads the table with "0,76"
#      from the clipboard Wine shares with X), Ctrl+S through Windows' save
#      dialog into Documents (pdftotext finds the values in the PDF);
#   3. the silent uninstall, which leaves nothing behind;
#   4. the MSI installed and removed silently (msiexec /i, /x, /qn);
#   5. both installers on a Windows 7 (Wine's setting), which they refuse.
# Usage: tests/windows_smoke.sh BUILD_DIR   (build-windows)
# SHOTS=folder keeps screenshots of the program's windows there.
set -euo pipefail

build_dir=$(cd "${1:-build-windows}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/wine_run.sh
version=$(sed -n 's/^project(lab14$//; s/^ *VERSION \([0-9.]*\)$/\1/p' "$here/../CMakeLists.txt" | head -n 1)
setup=$build_dir/lab14-$version-win64-setup.exe
msi=$build_dir/lab14-$version-win64.msi
name="Лабораторная работа №14"
for file in "$setup" "$msi"; do
    [ -f "$file" ] || { echo "windows_smoke: $file is missing (make windows)" >&2; exit 1; }
done
for tool in Xvfb openbox xdotool xclip pdftotext python3 file x86_64-w64-mingw32-objdump msiinfo; do
    command -v "$tool" >/dev/null || { echo "windows_smoke: $tool is missing (scripts/install-deps.sh windows)" >&2; exit 1; }
done

# A Wine prefix of this run's own, thrown away at the end.
scratch=$(mktemp -d)
export LAB14_WINEPREFIX=$scratch/wine
export WINEPREFIX=$LAB14_WINEPREFIX
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
"$wine_run" --prepare
# No Wine server kept waiting for more programs: the checks of the registry
# wait for it to end (wineserver -w), when it writes the registry out.
wineserver -k
drive_c=$WINEPREFIX/drive_c
installed="$drive_c/Program Files/lab14"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name"
failures=0
passes=0
check() {  # check DESCRIPTION COMMAND...
    if "${@:2}"; then
        echo "PASS   : $1"
        passes=$((passes + 1))
    else
        echo "FAIL!  : $1"
        failures=$((failures + 1))
    fi
}
# Wine writes its registry to the prefix's files when its server ends.
registry_has() { wineserver -w; grep -a -q -F "$1" "$WINEPREFIX/system.reg"; }
registry_lacks() { ! registry_has "$1"; }
# The display name as Wine's registry file writes it (\x escapes).
reg_name=$(printf '%s' "$name" | python3 -c 'import sys; print("".join(c if ord(c) < 128 else "\\x%x" % ord(c) for c in sys.stdin.read()))')
files_installed() {
    [ -f "$installed/lab14.exe" ] && [ -f "$installed/readme.txt" ] && [ -f "$installed/LICENSE.txt" ] &&
        cmp -s "$installed/lab14.exe" "$build_dir/lab14.exe"
}
nothing_installed() { wineserver -w; [ ! -e "$installed" ] && [ ! -e "$menu" ]; }
shortcut() { find "$drive_c" -name "$name.lnk" -print -quit | grep -q .; }
removed() { nothing_installed && ! shortcut; }
uninstall_entry() {  # the NSIS entry's version and publisher
    wineserver -w
    local entry
    entry=$(grep -a -A12 -F '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\lab14]' "$WINEPREFIX/system.reg")
    grep -q -F "\"DisplayVersion\"=\"$version\"" <<<"$entry" && grep -q -F '"Publisher"="lab14 developers"' <<<"$entry"
}

# --- 0. The program file ---------------------------------------------------------
exe=$build_dir/lab14.exe
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p')
only_system_dlls() { [ -n "$imports" ] && ! grep -i -E '^(lib|qt6|msvcp|vcruntime)' <<<"$imports"; }
check "lab14.exe imports Windows' own DLLs only ($(tr '\n' ' ' <<<"$imports"))" only_system_dlls
gui_program() { file -b "$exe" | grep -q '^PE32+ executable (GUI) x86-64'; }
check "lab14.exe is a 64-bit GUI program" gui_program
# The version resource, as Explorer's Properties show it (VS_VERSIONINFO's
# strings, in UTF-16).
version_strings() {
    python3 - "$exe" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
def value(key):
    at = data.find(key.encode('utf-16-le') + b'\0\0')
    if at < 0:
        return None
    start = (at + 2 * len(key) + 2 + 3) & ~3
    end = start
    while data[end:end + 2] != b'\0\0':
        end += 2
    return data[start:end].decode('utf-16-le')
for key in ('FileDescription', 'ProductVersion', 'LegalCopyright'):
    print('%s=%s' % (key, value(key)))
PY
}
resource=$(version_strings)
version_resource() {
    grep -q -x -F "FileDescription=$name" <<<"$resource" && grep -q -x -F "ProductVersion=$version" <<<"$resource" &&
        grep -q -F "LegalCopyright=Свободная программа: GNU GPL" <<<"$resource"
}
check "lab14.exe's version resource: «$name», $version, the licence" version_resource

# --- 1. The setup program, silently --------------------------------------------
"$wine_run" "$setup" /S
wineserver -w
check "setup /S: lab14.exe, readme.txt, LICENSE.txt in Program Files\\lab14" files_installed
check "setup /S: the Start-menu shortcut «$name»" test -f "$menu/$name.lnk"
check "setup /S: the uninstaller under installed programs, with name, version, publisher" \
    registry_has "\"DisplayName\"=\"$reg_name\""
check "setup /S: version $version and the publisher registered" uninstall_entry

# --- 2. The installed program, as a student uses it ---------------------------
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$scratch/display")"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$wine_run" "$installed/lab14.exe" >"$scratch/program.log" 2>&1 &
pids+=($!)

window() {
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "windows_smoke: no window \"$1\"" >&2
    return 1
}
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; sleep 0.3; }
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
shot() { [ -n "${SHOTS:-}" ] && { mkdir -p "$SHOTS"; import -window root "$SHOTS/$1"; }; return 0; }

start=$(window '^ $')
check "the start screen opens" test -n "$start"
shot wine-start.png
focus "$start"
keys Return
part1=$(window '^Лабораторная работа №14 \(Часть I\)$')
check "Part I opens" test -n "$part1"
focus "$part1"
keys Return                                   # «Ввести частоты», which has the keyboard
for value in 50 100 200 500 1000; do
    dialog=$(window '^Введите [0-9]-ое значение$')
    focus "$dialog"
    xdotool type --delay 80 "$value"
    keys Return
done
focus "$part1"
keys Down                                     # the cable box has the keyboard: МКСБ-4Х4
xdotool mousemove --window "$part1" 364 161 click 1   # «Измерить»
sleep 1
shot wine-part1.png
keys ctrl+c
table=$(xclip -selection clipboard -o 2>/dev/null || true)
check "Ctrl+C: the table on the clipboard, Windows' Russian decimal comma" \
    grep -q $'^КЗД\t0,76\t0,67\t0,55\t0,41\t0,4' <<<"$table"
check "Ctrl+C: the table's caption names the cable" grep -q "КЗД МКСБ-4Х4" <<<"$table"

keys ctrl+s
dialog=$(window '^Сохранить протокол в PDF$')
check "Ctrl+S: Windows' save dialog" test -n "$dialog"
shot wine-save-dialog.png
focus "$dialog"
keys Return
pdf="$drive_c/users/$(id -un)/Documents/Протокол ЛР14.pdf"
for _ in $(seq 100); do [ -s "$pdf" ] && break; sleep 0.1; done
text=$(pdftotext "$pdf" - 2>/dev/null | tr -s ' \n' ' ' || true)
check "Ctrl+S: «Протокол ЛР14.pdf» saved in Documents" test -s "$pdf"
protocol_values() {
    grep -q -F "Кабель: МКСБ-4Х4" <<<"$text" && grep -q -F "50Гц 100Гц 200Гц 500Гц 1000Гц КЗД 0,76 0,67 0,55 0,41 0,4" <<<"$text"
}
check "the protocol holds the cable and the values" protocol_values
focus "$part1"
xdotool mousemove --window "$part1" 596 161 click 1   # «Выход»
for _ in $(seq 100); do xdotool search --onlyvisible --name '^Лабораторная' >/dev/null 2>&1 || break; sleep 0.1; done
ended() { ! xdotool search --onlyvisible --name "^Лабораторная" >/dev/null 2>&1; }
check "«Выход» ends the program" ended
wineserver -k 2>/dev/null || true

# --- 3. The silent uninstall ----------------------------------------------------
"$wine_run" "C:\\Program Files\\lab14\\Uninstall.exe" /S
check "uninstall /S: the folder and the shortcuts gone" nothing_installed
check "uninstall /S: no longer under installed programs" registry_lacks "\"DisplayName\"=\"$reg_name\""

# --- 4. The MSI -------------------------------------------------------------------
# Its tables as msiinfo reads them: the Russian name in code page 1251, the
# shortcut, the refusal of a Windows before 10.
msi_table() { msiinfo export "$msi" "$1" | tr -d '\r\0'; }
msi_tables() {
    msi_table _ForceCodepage | grep -q -x -F $'1251\t_ForceCodepage' &&
        msi_table Property | grep -q -x -F $'ProductName\t'"$name" &&
        msi_table Property | grep -q -x -F $'ProductVersion\t'"$version" &&
        msi_table Shortcut | grep -q -F $'\t'"$name"$'\t' &&
        msi_table LaunchCondition | grep -q -F "LAB14_WINDOWS_BUILD >= 10240"
}
check "msiinfo: name, version, shortcut and launch condition in the MSI's tables" msi_tables
"$wine_run" msiexec /i "$msi" /qn
check "msiexec /i /qn: the files in Program Files\\lab14" files_installed
check "msiexec /i /qn: the Start-menu shortcut" shortcut
check "msiexec /i /qn: under installed programs by its name" registry_has "\"DisplayName\"=\"$reg_name\""
"$wine_run" msiexec /x "$msi" /qn
check "msiexec /x /qn: the files and the shortcut gone" removed

# --- 5. An older Windows ---------------------------------------------------------
DISPLAY= "$wine_run" winecfg /v win7 >/dev/null 2>&1
wineserver -w
status=0
"$wine_run" "$setup" /S || status=$?
refused_setup() { [ "$status" -eq 2 ] && removed; }
check "setup /S on Windows 7: refused (exit code 2), nothing installed" refused_setup
status=0
"$wine_run" msiexec /i "$msi" /qn || status=$?
refused_msi() { [ "$status" -ne 0 ] && removed; }
check "msiexec /i /qn on Windows 7: refused, nothing installed" refused_msi

echo "windows_smoke: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
