#!/usr/bin/env bash
# The Windows program and its installers under Wine, as a lab administrator
# and a student meet them (the last step of `make test-windows`):
#   1. the setup program, silently (/S): the files in Program Files, the
#      Start-menu shortcut and the file it points to, no uninstaller
#      shortcut, the entry under installed programs;
#   2. the installed lab14.exe, started through that shortcut on its own X
#      server (Xvfb, openbox), Russian regional settings: the start screen,
#      Part I, five frequencies typed, a cable, «Измерить», Ctrl+C (xclip
#      reads the table with "0,76" from the clipboard Wine shares with X),
#      the chart (Ctrl+G), Ctrl+S through Windows' save dialog, which keeps
#      the chart window from answering keys while it is open, into Documents
#      (pdftotext finds the values in the PDF);
#   3. the silent uninstall, which leaves nothing behind, not even the
#      publisher's registry key; the same into another folder (/D=);
#   4. the MSI: its tables (all users, nothing per user, the product code
#      made from the version), installed silently, its shortcut's target, the
#      program started through it, removed;
#   5. the two installers each refusing to install over the other's
#      installation; a second install with another /D= moving the
#      installation, a quoted "/D=…" taken as the folder; a downgrade refused
#      unless asked for; each with its exit code;
#   6. both installers on a Windows 7 (Wine's setting), which they refuse.
#   2b. with the test suites' build, the protocol test's check of the PDF's
#      faces on Windows' own platform (not the suites' offscreen one), at
#      100 % and at 200 % screen scale;
# Usage: tests/windows_smoke.sh BUILD_DIR [TEST_DIR]   (build-windows build-windows-tests)
# SHOTS=folder keeps screenshots of the program's windows there, and the
# protocol it saved (wine-protocol.pdf).
set -euo pipefail

build_dir=$(cd "${1:-build-windows}" && pwd)
test_dir=${2:+$(cd "$2" && pwd)}
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/wine_run.sh
version=$(sed -n 's/^project(lab14$//; s/^ *VERSION \([0-9.]*\)$/\1/p' "$here/../CMakeLists.txt" | head -n 1)
setup=$build_dir/lab14-$version-win64-setup.exe
msi=$build_dir/lab14-$version-win64.msi
name="Лабораторная работа №14"
for file in "$setup" "$msi"; do
    [ -f "$file" ] || { echo "windows_smoke: $file is missing (make windows)" >&2; exit 1; }
done
for tool in Xvfb openbox xprop xdotool xclip pdftotext pdffonts python3 file x86_64-w64-mingw32-objdump msiinfo; do
    command -v "$tool" >/dev/null || { echo "windows_smoke: $tool is missing (scripts/install-deps.sh windows)" >&2; exit 1; }
done

# A Wine prefix of this run's own, thrown away at the end.
. "$here/wine_desktop.sh"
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

# The file a shortcut (.lnk) starts, as Windows' shell reads it: the local
# base path and common path suffix of the link's LinkInfo (the Unicode ones
# where the link has them).
lnk_target() {
    python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
flags, = struct.unpack_from('<I', data, 20)
at = 76
if flags & 0x1:                                    # HasLinkTargetIDList
    at += 2 + struct.unpack_from('<H', data, at)[0]
if not flags & 0x2:                                # HasLinkInfo
    sys.exit('no link info')
header, info_flags, _, base, _, suffix = struct.unpack_from('<6I', data, at + 4)
def string(offset, wide):
    start = at + offset
    if wide:
        end = start
        while data[end:end + 2] != b'\0\0':
            end += 2
        return data[start:end].decode('utf-16-le')
    return data[start:data.index(b'\0', start)].decode('cp1251')
if not info_flags & 0x1:                           # VolumeIDAndLocalBasePath
    sys.exit('no local path')
if header >= 0x24:
    base, suffix = struct.unpack_from('<2I', data, at + 28)
print(string(base, header >= 0x24) + string(suffix, header >= 0x24))
PY
}
# The Unix path of a C: path in the prefix.
unix_path() { local path=${1#[Cc]:\\}; echo "$drive_c/${path//\\//}"; }
# shortcut_to LNK PATH: the shortcut's target is PATH, and that file exists.
shortcut_to() {
    local target
    target=$(lnk_target "$1") || return 1
    echo "         $(basename "$1") -> $target"
    [ "$target" = "$2" ] && [ -f "$(unix_path "$target")" ]
}

# --- 0. The program file ---------------------------------------------------------
exe=$build_dir/lab14.exe
# The tools whose output is read here speak English (LC_ALL=C): objdump
# says "DLL Name:" only then.
imports=$(LC_ALL=C x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p')
only_system_dlls() { [ -n "$imports" ] && ! grep -i -E '^(lib|qt6|msvcp|vcruntime)' <<<"$imports"; }
check "lab14.exe imports Windows' own DLLs only ($(tr '\n' ' ' <<<"$imports"))" only_system_dlls
gui_program() { LC_ALL=C file -b "$exe" | grep -q '^PE32+ executable (GUI) x86-64'; }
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
check "setup /S: the Start-menu shortcut «$name» starts C:\\Program Files\\lab14\\lab14.exe" \
    shortcut_to "$menu/$name.lnk" 'C:\Program Files\lab14\lab14.exe'
only_program_shortcut() { [ "$(ls "$menu")" = "$name.lnk" ]; }
check "setup /S: no other shortcut in the Start-menu folder (no uninstaller)" only_program_shortcut
check "setup /S: the uninstaller under installed programs, with name, version, publisher" \
    registry_has "\"DisplayName\"=\"$reg_name\""
check "setup /S: version $version and the publisher registered" uninstall_entry
publisher_key="[Software\\\\lab14 developers"
check "setup /S: the installation folder under HKLM\\Software\\lab14 developers" registry_has "$publisher_key\\\\lab14]"

# --- 2. The installed program, as a student uses it ---------------------------
start_desktop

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
no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# The program under Wine takes in an activation or keys in its own time, and
# nothing outside it tells when it has: focus and keys give it 0.3 s. Where
# a window or a file is to come of them, the step after polls for that with
# a deadline (window, the loops below).
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; sleep 0.3; }
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
shot() { [ -n "${SHOTS:-}" ] && { mkdir -p "$SHOTS"; import -window root "$SHOTS/$1"; }; return 0; }
# start_through LNK: starts the program as a double click on the shortcut
# does, with Russian regional settings (in the background: a shortcut to a
# missing file gets a message box that waits).
start_through() { LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$wine_run" start /unix "$1" >>"$scratch/program.log" 2>&1 & }
part1_title='^Лабораторная работа №14 \(Часть I\)$'
# From the start screen into Part I.
open_part1() {
    start=$(window '^ $')
    check "$1: the start screen opens" test -n "$start"
    focus "$start"
    keys Return
    part1=$(window "$part1_title")
    check "$1: Part I opens" test -n "$part1"
}
leave() {
    focus "$part1"
    xdotool mousemove --window "$part1" 596 161 click 1   # «Выход»
    for _ in $(seq 100); do no_window '^Лабораторная' && break; sleep 0.1; done
    check "$1: «Выход» ends the program" no_window '^Лабораторная'
}

start_through "$menu/$name.lnk"
open_part1 "the setup program's shortcut"
shot wine-start.png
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
# The results drawn, which nothing outside the program tells: a second
# before the screenshot and Ctrl+C.
sleep 1
shot wine-part1.png
keys ctrl+c
table=$(xclip -selection clipboard -o 2>/dev/null || true)
check "Ctrl+C: the table on the clipboard, Windows' Russian decimal comma" \
    grep -q $'^КЗД\t0,76\t0,67\t0,55\t0,41\t0,4' <<<"$table"
check "Ctrl+C: the table's caption names the cable" grep -q "КЗД МКСБ-4Х4" <<<"$table"
keys ctrl+g
chart_title='^График КЗД — Часть I$'
chart=$(window "$chart_title")
check "Ctrl+G: the chart window" test -n "$chart"

focus "$part1"
keys ctrl+s
dialog=$(window '^Сохранить протокол в PDF$')
check "Ctrl+S: Windows' save dialog" test -n "$dialog"
shot wine-save-dialog.png
# While the dialog is open the program's other windows take no keys, as
# under Qt's own dialog on Linux: Ctrl+S in the chart window opens no
# second dialog.
# A dialog that does not come has no event to wait on: the check looks after
# a second, longer than the first dialog took to come.
xdotool windowactivate "$chart" 2>/dev/null || true
sleep 0.5
keys ctrl+s
sleep 1
check "the save dialog open: Ctrl+S in the chart window opens no second dialog" no_window '^Сохранить изображение$'
focus "$dialog"
keys Return
pdf="$drive_c/users/$(id -un)/Documents/Протокол ЛР14.pdf"
for _ in $(seq 100); do [ -s "$pdf" ] && break; sleep 0.1; done
text=$(pdftotext "$pdf" - 2>/dev/null | tr -s ' \n' ' ' || true)
check "Ctrl+S: «Протокол ЛР14.pdf» saved in Documents" test -s "$pdf"
[ -n "${SHOTS:-}" ] && [ -s "$pdf" ] && cp "$pdf" "$SHOTS/wine-protocol.pdf"
protocol_values() {
    grep -q -F "Кабель: МКСБ-4Х4" <<<"$text" && grep -q -F "50Гц 100Гц 200Гц 500Гц 1000Гц КЗД 0,76 0,67 0,55 0,41 0,4" <<<"$text"
}
check "the protocol holds the cable and the values" protocol_values
# Set in the typeface the program carries, Arimo, its body and chart labels
# in the regular face, its headings in the bold one: pdffonts lists both
# faces and no other (Windows' font engine took Liberation Sans' two faces
# for one, and the whole protocol came out bold).
faces=$(pdffonts "$pdf" 2>/dev/null | tail -n +3 | cut -d' ' -f1 | sed 's/^[A-Z]\{6\}+//' | sort -u)
document_faces() {
    echo "         pdffonts: $(tr '\n' ' ' <<<"$faces")"
    grep -q -x 'Arimo\(-\)\{0,1\}Regular' <<<"$faces" && grep -q -x 'Arimo\(-\)\{0,1\}Bold' <<<"$faces" &&
        [ "$(wc -l <<<"$faces")" -eq 2 ]
}
check "the protocol in Arimo, regular and bold faces both embedded, no other" document_faces
# The dialog closed, the chart window answers again: Escape closes it.
focus "$chart"
keys Escape
for _ in $(seq 50); do no_window "$chart_title" && break; sleep 0.1; done
check "the dialog closed: Escape in the chart window closes it" no_window "$chart_title"
leave "the setup program's shortcut"
wineserver -k 2>/dev/null || true

# --- 2b. The protocol's faces on Windows' own platform -----------------------
# The suites run offscreen, where Qt draws with FreeType; here the windows
# platform draws with GDI, and at 200 % Qt would take DirectWrite instead.
if [ -n "$test_dir" ]; then
    for scale in 1 2; do
        out=$(QT_QPA_PLATFORM=windows QT_SCALE_FACTOR=$scale "$wine_run" "$test_dir/tst_protocol.exe" faces 2>&1 | tr -d '\r' || true)
        check "tst_protocol faces on the windows platform at $((scale * 100)) %: Arimo's regular and bold faces in the PDF" \
            grep -q -x -F 'PASS   : TestProtocol::faces()' <<<"$out"
    done
    wineserver -k 2>/dev/null || true
fi

# --- 3. The silent uninstall ----------------------------------------------------
"$wine_run" "C:\\Program Files\\lab14\\Uninstall.exe" /S
check "uninstall /S: the folder and the shortcuts gone" nothing_installed
check "uninstall /S: no longer under installed programs" registry_lacks "\"DisplayName\"=\"$reg_name\""
check "uninstall /S: no registry key of the publisher left" registry_lacks "$publisher_key"
# Into another folder, a path with a space, as the read-me tells: /D= last
# and unquoted, so the command line is given whole to cmd, which passes it
# on as it stands (Wine would quote an argument with a space).
elsewhere='C:\Lab programs\lab14'
cp "$setup" "$drive_c/lab14-setup.exe"
"$wine_run" cmd /c "C:\lab14-setup.exe /S /D=$elsewhere"
wineserver -w
rm "$drive_c/lab14-setup.exe"
check "setup /S /D=$elsewhere: the shortcut starts $elsewhere\\lab14.exe" \
    shortcut_to "$menu/$name.lnk" "$elsewhere\\lab14.exe"
"$wine_run" "$elsewhere\\Uninstall.exe" /S
gone_elsewhere() { nothing_installed && [ ! -e "$(unix_path "$elsewhere")" ] && registry_lacks "$publisher_key"; }
check "its uninstall /S: the folder, the shortcuts and the registry keys gone" gone_elsewhere

# --- 4. The MSI -------------------------------------------------------------------
# Its tables as msiinfo reads them: the Russian name in code page 1251, the
# shortcut, the refusal of a Windows before 10.
msi_table() { LC_ALL=C msiinfo export "$msi" "$1" | tr -d '\r\0'; }
msi_tables() {
    msi_table _ForceCodepage | grep -q -x -F $'1251\t_ForceCodepage' &&
        msi_table Property | grep -q -x -F $'ProductName\t'"$name" &&
        msi_table Property | grep -q -x -F $'ProductVersion\t'"$version" &&
        msi_table Shortcut | grep -q -F $'\t'"$name"$'\t' &&
        msi_table LaunchCondition | grep -q -F "LAB14_WINDOWS_BUILD >= 10240"
}
check "msiinfo: name, version, shortcut and launch condition in the MSI's tables" msi_tables
# Installed for every user of the PC: ALLUSERS=1, no folder of one user's
# profile, the registry under HKLM (Root 2) only.
per_machine() {
    msi_table Property | grep -q -x -F $'ALLUSERS\t1' &&
        ! msi_table Directory | cut -f 1,2 | grep -q -w -E 'AppDataFolder|LocalAppDataFolder|PersonalFolder|FavoritesFolder|NetHoodFolder|PrintHoodFolder|RecentFolder|SendToFolder|MyPicturesFolder' &&
        [ "$(msi_table Registry | tail -n +4 | cut -f 2 | sort -u)" = 2 ]
}
check "msiinfo: for all users (ALLUSERS=1, no per-user folder, HKLM only)" per_machine
# The product code follows the version (a name-based UUID of it under the
# upgrade code), so that every build of one version is the same product.
product_code() {
    local expected
    expected=$(python3 -c 'import sys, uuid; print("{%s}" % str(uuid.uuid5(uuid.UUID(sys.argv[1]), "lab14 %s win64" % sys.argv[2])).upper())' \
        "$(msi_table Property | sed -n 's/^UpgradeCode\t{\(.*\)}$/\1/p')" "$version")
    echo "         ProductCode $expected"
    msi_table Property | grep -q -x -F $'ProductCode\t'"$expected" &&
        msi_table Property | grep -q -x -F $'UpgradeCode\t{F9252E9A-774E-4055-8F30-9797B69334BB}'
}
check "msiinfo: the product code made from version $version, the one upgrade code" product_code
"$wine_run" msiexec /i "$msi" /qn
check "msiexec /i /qn: the files in Program Files\\lab14" files_installed
msi_shortcut=$(find "$drive_c" -name "$name.lnk" -print -quit)
# Wine's msi puts ProgramMenuFolder in the installing user's profile even for
# ALLUSERS=1 (Windows Installer uses the all-users Start menu then).
check "msiexec /i /qn: the Start-menu shortcut (${msi_shortcut#"$drive_c/"}) starts C:\\Program Files\\lab14\\lab14.exe" \
    shortcut_to "$msi_shortcut" 'C:\Program Files\lab14\lab14.exe'
check "msiexec /i /qn: under installed programs by its name" registry_has "\"DisplayName\"=\"$reg_name\""
msi_key="[Software\\\\lab14]"
check "msiexec /i /qn: its shortcut's key under HKLM\\Software\\lab14" registry_has "$msi_key"
start_through "$msi_shortcut"
open_part1 "the MSI's shortcut"
leave "the MSI's shortcut"
"$wine_run" msiexec /x "$msi" /qn
check "msiexec /x /qn: the files and the shortcut gone" removed
check "msiexec /x /qn: its registry key gone" registry_lacks "$msi_key"

# --- 5. Two installers, a second folder, a downgrade ------------------------------
# A command line given whole to cmd, which waits for the program and tells
# its exit code as Windows has it (Wine's own status keeps 8 bits of it).
cp "$setup" "$drive_c/lab14-setup.exe"
exit_code() {
    "$wine_run" cmd /v:on /c "start /wait $1 & echo exit code !errorlevel!" | tr -d '\r' | sed -n 's/^exit code //p'
    wineserver -w
}
uninstall_value() {  # uninstall_value NAME: the value of the setup program's Apps entry
    wineserver -w
    grep -a -A16 -F '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\lab14]' "$WINEPREFIX/system.reg" |
        sed -n "s/^\"$1\"=//p" | head -n 1
}
"$wine_run" msiexec /i "$msi" /qn
code=$(exit_code 'C:\lab14-setup.exe /S')
msi_kept() { [ "$code" = 1638 ] && files_installed && registry_lacks '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\lab14]'; }
check "setup /S over the MSI's installation: refused (exit code $code, 1638), the MSI's left as it was" msi_kept
"$wine_run" msiexec /x "$msi" /qn
check "the MSI removed: nothing of it left" removed
code=$(exit_code 'C:\lab14-setup.exe /S')
status=0
"$wine_run" msiexec /i "$msi" /qn || status=$?
# msiexec's exit code is 1603 (ERROR_INSTALL_FAILURE), 67 in Wine's 8 bits.
setup_kept() { [ "$code" = 0 ] && [ "$status" -eq $((1603 % 256)) ] && uninstall_entry && ! registry_has "$msi_key"; }
check "msiexec /i /qn over the setup program's installation: refused (1603), the setup program's left as it was" setup_kept
# Apps entry: where it is, how to remove it silently, how large it is.
location=$(uninstall_value InstallLocation)
quiet=$(uninstall_value QuietUninstallString)
size=$(uninstall_value EstimatedSize)
apps_entry() {
    echo "         InstallLocation=$location QuietUninstallString=$quiet EstimatedSize=$size"
    [ "$location" = '"C:\\Program Files\\lab14"' ] &&
        [ "$quiet" = '"\"C:\\Program Files\\lab14\\Uninstall.exe\" /S"' ] &&
        [ $((16#${size#dword:})) -ge $(( $(stat -c %s "$build_dir/lab14.exe") / 1024 )) ]
}
check "setup /S: InstallLocation, QuietUninstallString and EstimatedSize (KB) in its Apps entry" apps_entry
# Installed again with another /D=: moved there, nothing left in the old
# folder, one shortcut and one Apps entry, to the new one.
code=$(exit_code "C:\lab14-setup.exe /S /D=$elsewhere")
moved() {
    [ "$code" = 0 ] && [ ! -e "$installed" ] && [ -f "$(unix_path "$elsewhere")/lab14.exe" ] &&
        shortcut_to "$menu/$name.lnk" "$elsewhere\lab14.exe" && [ "$(ls "$menu")" = "$name.lnk" ] &&
        [ "$(uninstall_value InstallLocation)" = "\"${elsewhere//\\/\\\\}\"" ]
}
check "setup /S /D=$elsewhere over Program Files\\lab14: moved there, the old folder gone, one shortcut and Apps entry" moved
# Quoted whole, as a command shell quotes a path with spaces.
code=$(exit_code "C:\lab14-setup.exe /S \"/D=C:\Program Files\lab14\"")
moved_back() {
    [ "$code" = 0 ] && files_installed && [ ! -e "$(unix_path "$elsewhere")" ] &&
        shortcut_to "$menu/$name.lnk" 'C:\Program Files\lab14\lab14.exe'
}
check "setup /S \"/D=C:\\Program Files\\lab14\" (quoted): installed there, moved from $elsewhere" moved_back
# A newer version installed (its Apps entry says so): refused, and taken
# only with /DOWNGRADE.
"$wine_run" reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\lab14' /v DisplayVersion /d 99.0 /f >/dev/null
wineserver -w
code=$(exit_code 'C:\lab14-setup.exe /S')
downgrade_refused() { [ "$code" = 3 ] && [ "$(uninstall_value DisplayVersion)" = '"99.0"' ] && files_installed; }
check "setup /S over version 99.0: refused (exit code $code, 3), the newer left as it was" downgrade_refused
code=$(exit_code 'C:\lab14-setup.exe /S /DOWNGRADE')
downgraded() { [ "$code" = 0 ] && [ "$(uninstall_value DisplayVersion)" = "\"$version\"" ] && files_installed; }
check "setup /S /DOWNGRADE over version 99.0: version $version installed" downgraded
"$wine_run" "C:\\Program Files\\lab14\\Uninstall.exe" /S
check "its uninstall /S: nothing left" gone_elsewhere
rm "$drive_c/lab14-setup.exe"

# --- 6. An older Windows ---------------------------------------------------------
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
