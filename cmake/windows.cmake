# The Windows program: one lab14.exe in one folder, with Qt's Russian texts
# compiled in. Included from the top CMakeLists.txt on Windows, before the
# program's folders; the installers are in cmake/windows-package.cmake.

# The name Explorer, the Start menu and the installed programs show.
set(LAB14_DISPLAY_NAME "Лабораторная работа №14")
set(LAB14_PUBLISHER "lab14 developers")
set(LAB14_LICENCE_NOTE "Свободная программа: GNU GPL версии 3 или более поздней")

# Everything goes into the program's own folder.
set(CMAKE_INSTALL_BINDIR .)

# Qt's own texts in Russian (standard buttons, edit menus, dialogs), compiled
# into the program: a .qm catalogue is the same on every platform, so a cross
# build takes Debian's (qt6-translations-l10n), a native build its Qt's.
if(CMAKE_CROSSCOMPILING)
    set(lab14_qm_default /usr/share/qt6/translations/qtbase_ru.qm)
else()
    set(lab14_qm_default ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_ru.qm)
endif()
set(LAB14_QT_TRANSLATION ${lab14_qm_default} CACHE FILEPATH "qtbase_ru.qm, compiled into lab14.exe")
if(NOT EXISTS ${LAB14_QT_TRANSLATION})
    message(FATAL_ERROR "No ${LAB14_QT_TRANSLATION}: Qt's Russian texts are compiled into the Windows program. "
        "On Debian the package qt6-translations-l10n has it; elsewhere set LAB14_QT_TRANSLATION to a qtbase_ru.qm.")
endif()

# The protocol's typeface, Arimo regular and bold, compiled into the program
# (platform/fonts.h says why): on Debian from fonts-croscore; SIL Open Font
# License 1.1, whose text goes with the program (packaging/windows).
set(LAB14_DOCUMENT_FONT_DIR /usr/share/fonts/truetype/croscore CACHE PATH
    "The folder of Arimo-Regular.ttf and Arimo-Bold.ttf, compiled into lab14.exe")
set(LAB14_DOCUMENT_FONTS ${LAB14_DOCUMENT_FONT_DIR}/Arimo-Regular.ttf ${LAB14_DOCUMENT_FONT_DIR}/Arimo-Bold.ttf)
foreach(font IN LISTS LAB14_DOCUMENT_FONTS)
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "No ${font}: the protocol's typeface is compiled into the Windows program. "
            "On Debian the package fonts-croscore has it; elsewhere set LAB14_DOCUMENT_FONT_DIR to a folder with "
            "Arimo-Regular.ttf and Arimo-Bold.ttf.")
    endif()
endforeach()

# Whether this Qt is a static one (everything in lab14.exe) or a shared one
# (the DLLs deployed beside it).
get_target_property(lab14_qt_core_type Qt6::Core TYPE)
if(lab14_qt_core_type STREQUAL "STATIC_LIBRARY")
    set(LAB14_STATIC_QT ON)
else()
    set(LAB14_STATIC_QT OFF)
endif()

# The help's pictures are SVG, read through Qt SVG's image plugin. A static
# Qt links that plugin, and Qt SVG with it, into the program and the tests
# (qt_import_plugins in windows/ and tests/), so it must have been built
# with Qt SVG.
if(LAB14_STATIC_QT)
    find_package(Qt6 COMPONENTS Svg)
    if(NOT TARGET Qt6::QSvgPlugin)
        message(FATAL_ERROR "This static Qt (${QT6_INSTALL_PREFIX}) has no Qt SVG: the help's pictures need its "
            "image plugin, Qt6::QSvgPlugin. Build Qt with the qtsvg module (scripts/windows-qt.sh).")
    endif()
endif()

# No symbols in the release program file, and no link time in its header,
# so that a build again of the same tree makes the same lab14.exe.
if(MINGW)
    add_link_options($<$<CONFIG:Release>:-s> -Wl,--no-insert-timestamp)
endif()
