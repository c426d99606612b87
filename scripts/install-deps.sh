#!/usr/bin/env bash
# Installs the Debian packages that a make target needs, if any are missing.
# As root it uses apt-get directly, otherwise sudo; without either it prints
# the command to run and stops.
set -euo pipefail

# Usage: install-deps.sh [group ...]. Every run installs what building and
# running the program need (make run); a group adds what one more target
# needs:
#   test         make test: the test suites and the checks of the package,
#                the pictures, the style, the screen-reader and Calc tests,
#                the check of protocols' XMP and PDF tools
#   sanitize     make test-sanitize and make fuzz
#   bench        make bench and make longuse
#   screenshots  make screenshots
#   windows      make windows and make test-windows
#   orca         playing tests/orca/*.steps under the Orca screen reader
packages=(
    cmake
    g++
    make
    qt6-base-dev        # Qt 6 Widgets, moc and rcc, the offscreen platform (and Qt Test)
    qt6-base-private-dev  # Qt's window-system and accessibility interfaces the program reaches beyond the public API
    qt6-charts-dev      # Qt Charts, for the charts of the measured characteristics
    libqt6opengl6-dev   # Qt6OpenGL, without which Qt Charts' CMake package does not configure
    qt6-translations-l10n  # Qt's own texts in Russian (qtbase_ru.qm): edit menus, standard dialogs
    qt6-tools-dev       # Qt6LinguistTools' CMake package: qt_add_translations, also as the Windows build's host tools
    qt6-l10n-tools      # lupdate and lrelease, which make the program's translations
    libqt6svg6          # Qt SVG's image plugin, which draws the help's measurement schemes
    libx11-dev          # Xlib's XSync, with which the X library lets its records of requests go
    libfontconfig-dev   # fontconfig, which the program sets up on a thread of its own while Qt starts
    fonts-liberation2   # Cyrillic fonts metric-compatible with Arial, Times New Roman, Courier New
    fonts-urw-base35    # Nimbus Sans Narrow, for the cable names in the cable boxes
)

for group in "$@"; do
    case "$group" in
        # make test: everything the suites and checks use beyond the build.
        test) packages+=(
            python3             # the checks of the pictures and of the style
            clang-format        # the style test: the C++ files as .clang-format has them
            desktop-file-utils  # desktop-file-validate, for the desktop entry
            appstream           # appstreamcli, for the metainfo
            dpkg-dev            # dpkg-shlibdeps: the Debian package's library dependencies (the package test builds it)
            file                # CPack's Debian generator and the install test read file types with it
            lintian             # Debian's package checker: the package test fails on any error it reports
            xvfb                # the X server the AT-SPI test runs the program on
            dbus-daemon         # that test's own D-Bus session
            dbus-x11            # dbus-launch, with which D-Bus would start a bus: the start with no session bus starts none
            at-spi2-core        # the AT-SPI bus and registry a screen reader talks to
            python3-pyatspi     # the assistive-technology client of that test
            poppler-utils       # pdftotext, pdfinfo: the protocol test reads back the PDF the program writes
            exfatprogs          # mkfs.exfat: the save test's exFAT disk, as on a USB stick
            exfat-fuse          # mount.exfat-fuse: that disk mounted (root only; the kernel may lack exFAT)
            libreoffice-calc-nogui  # Calc, headless: the spreadsheet test has it take in the copied measurements
            libimage-exiftool-perl  # exiftool: the check test reads the protocol's XMP with it and strips it as another tool would
            qpdf                # the check test rewrites protocols with it (object streams, a new catalogue) and looks at their metadata stream
        ) ;;
        # make package, make test-install: the Debian package made by CPack.
        package) packages+=(dpkg-dev file lintian) ;;
        # Playing tests/orca/*.steps: Orca and its speech, headless.
        orca) packages+=(
            orca speech-dispatcher speech-dispatcher-espeak-ng python3-speechd
            metacity xvfb xdotool at-spi2-core dbus-daemon python3-pyatspi locales
        ) ;;
        # make test-sanitize, make fuzz: GCC's sanitizer runtimes come with g++;
        # libFuzzer needs Clang and its runtime libraries (only recommended by clang).
        sanitize) packages+=(clang libclang-rt-14-dev) ;;
        bench) packages+=(
            xvfb                # the X server the benchmark starts for itself
            libxcb1-dev         # the benchmark's own X client: window maps, clicks
            libxcb-xtest0-dev   # clicks through the XTEST extension
            libxcb-damage0-dev  # the first drawing into a window, through the DAMAGE extension
            python3             # the benchmark's driver script
        ) ;;
        # make screenshots: the program under its own X server, driven by xdotool.
        screenshots) packages+=(
            xvfb                # the X server the pictures are taken on
            openbox             # a window manager, for the windows' title bars
            xdotool             # clicks and keys, as a student's
            imagemagick         # import takes the pictures, convert frames the protocol's page
            poppler-utils       # pdftoppm draws the saved protocol's first page
        ) ;;
        # make windows, make test-windows: the Windows program cross-built with
        # MinGW-w64 against a static Qt built once from Qt's sources, its
        # installers, and the tests run under Wine.
        windows) packages+=(
            g++-mingw-w64-x86-64-posix  # the Windows compiler, posix threads (std::thread, as Qt needs)
            ninja-build         # Qt's own build of its Windows libraries
            dpkg-dev            # dpkg-source: apt-get source unpacks Qt's Debian source packages
            xz-utils            # Qt's source tarballs
            nsis                # makensis: the setup program, made by CPack
            msitools            # msibuild, msidump, msiinfo: the MSI's tables written and read back
            wixl                # builds the MSI package from its WiX description
            wine64              # the tests and the program run under Wine
            wine                # the wine command
            xvfb                # the X server the program runs on under Wine
            openbox             # a window manager there, as a desktop has
            x11-utils           # xprop: the test waits until that window manager is up
            xclip               # reads what the program copied (Wine shares the X clipboard)
            xdotool             # keys and clicks, as a student's
            imagemagick         # import takes the screenshots
            poppler-utils       # pdftotext reads back the saved protocol
            qt6-translations-l10n  # qtbase_ru.qm, compiled into the program
            fonts-croscore      # Arimo, the protocol's typeface, compiled into the program (regular and bold with names of their own)
        ) ;;
        *) echo "install-deps: unknown package group '$group'" >&2; exit 2 ;;
    esac
done

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "install-deps: not a Debian system; make sure CMake 3.25+, a C++20 compiler and Qt 6 Widgets are installed." >&2
    exit 0
fi

missing=()
for pkg in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo is usable when it needs no password, or when someone is there to type it.
can_sudo() {
    command -v sudo >/dev/null 2>&1 || return 1
    sudo -n true 2>/dev/null || [ -t 0 ]
}

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if [ "$(id -u)" -eq 0 ]; then
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
elif can_sudo; then
    sudo apt-get update
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
else
    echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
    echo "install-deps: install them as root, then run make again:" >&2
    echo "    sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
