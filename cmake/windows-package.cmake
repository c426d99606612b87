# What a lab administrator gets from `make windows`, beside lab14.exe:
#   lab14-<version>-win64.zip        the program, a Russian read-me and the licence (CPack ZIP)
#   lab14-<version>-win64-setup.exe  the setup program, in Russian (CPack NSIS)
#   lab14-<version>-win64.msi        the same for Group Policy (msitools' wixl; target msi)
# Included from cmake/package.cmake on Windows, before CPack.

# What both installers say on a Windows Qt 6 does not run on.
set(LAB14_WINDOWS_REFUSAL "Программа «${LAB14_DISPLAY_NAME}» работает только в 64-разрядных Windows 10 и Windows 11.")
# What the setup program says to a user who is not an administrator.
set(LAB14_ADMIN_REFUSAL "Программу «${LAB14_DISPLAY_NAME}» устанавливает администратор компьютера: она ставится для всех пользователей в папку Program Files.")

# The read-me and the licence, with Windows line ends, for Notepad.
set(lab14_windows_dir ${PROJECT_BINARY_DIR}/windows-package)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/readme.txt.in ${lab14_windows_dir}/readme.txt
    @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${lab14_windows_dir}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${lab14_windows_dir}/readme.txt ${lab14_windows_dir}/LICENSE.txt DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
# lab14.exe is linked without symbols (cmake/windows.cmake); stripped again
# it would differ from the program the MSI carries.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PACKAGE_FILE_NAME lab14-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY lab14)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY lab14)
set(CPACK_PACKAGE_EXECUTABLES lab14 "${LAB14_DISPLAY_NAME}")
# The Start-menu entry points into the program's folder, where lab14.exe is
# (CPack would look for it in bin).
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "${LAB14_DISPLAY_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${LAB14_DISPLAY_NAME}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/lab14.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/lab14.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME lab14.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The program's name is long for the title of the first and last page.
set(CPACK_NSIS_WELCOME_TITLE_3LINES ON)
set(CPACK_NSIS_FINISH_TITLE_3LINES ON)
# The licence page shows the licence as plain text.
set(CPACK_RESOURCE_FILE_LICENSE ${lab14_windows_dir}/LICENSE.txt)
# The setup program's own name; the ZIP keeps the package's, and its files
# are in a folder lab14-<version>-win64.
file(WRITE ${PROJECT_BINARY_DIR}/CPackWindows.cmake
    "if(CPACK_GENERATOR STREQUAL \"NSIS\")\n"
    "    set(CPACK_PACKAGE_FILE_NAME \"${CPACK_PACKAGE_FILE_NAME}-setup\")\n"
    "else()\n"
    "    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)\n"
    "endif()\n")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackWindows.cmake)

# CPack's own NSIS script, made a 64-bit Unicode setup program (a 32-bit
# Windows cannot start it at all), in Russian only. It refuses a Windows
# older than 10 and a user without administrator rights, each with a message
# (in a silent install the message goes unseen and the exit code is 2 or
# 740, ERROR_ELEVATION_REQUIRED): the program is installed for all users, in
# Program Files. The students' Start menu gets no uninstaller shortcut (it is
# under Apps, where it is registered), and one that an earlier setup program
# put there is removed. The uninstaller removes the publisher's registry key
# too, when nothing else is in it.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in lab14_nsis)
string(REGEX REPLACE "!insertmacro MUI_LANGUAGE \"English\"[^\n]*\n(  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"\n)+"
    "!insertmacro MUI_LANGUAGE \"Russian\"\n" lab14_nsis "${lab14_nsis}")
string(REPLACE "; CPack install script" "Target amd64-unicode\n; CPack install script" lab14_nsis "${lab14_nsis}")
set(lab14_uninstall_shortcut "  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Uninstall.lnk\" \"$INSTDIR\\@CPACK_NSIS_UNINSTALL_NAME@.exe\"\n")
string(FIND "${lab14_nsis}" "${lab14_uninstall_shortcut}" lab14_found)
if(lab14_found LESS 0)
    message(FATAL_ERROR "CPack's NSIS template of CMake ${CMAKE_VERSION} is not as expected: no uninstaller shortcut")
endif()
string(REPLACE "${lab14_uninstall_shortcut}" "  Delete \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Удалить.lnk\"\n" lab14_nsis "${lab14_nsis}")
string(REPLACE "Uninstall.lnk" "Удалить.lnk" lab14_nsis "${lab14_nsis}")
string(REPLACE "Function .onInit\n" "Function .onInit
  \${IfNot} \${AtLeastWin10}
    MessageBox MB_OK|MB_ICONSTOP \"${LAB14_WINDOWS_REFUSAL}\" /SD IDOK
    SetErrorLevel 2
    Quit
  \${EndIf}
  UserInfo::GetAccountType
  Pop $0
  \${If} $0 != \"admin\"
    MessageBox MB_OK|MB_ICONSTOP \"${LAB14_ADMIN_REFUSAL}\" /SD IDOK
    SetErrorLevel 740
    Quit
  \${EndIf}
" lab14_nsis "${lab14_nsis}")
string(REPLACE "  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n"
    "  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\"\n"
    lab14_nsis "${lab14_nsis}")
string(REPLACE "  !include \"MUI.nsh\"\n" "  !include \"MUI.nsh\"\n  !include \"LogicLib.nsh\"\n  !include \"WinVer.nsh\"\n"
    lab14_nsis "${lab14_nsis}")
foreach(check "Target amd64-unicode" "MUI_LANGUAGE \"Russian\"" "AtLeastWin10" "WinVer.nsh" "Удалить.lnk"
        "SetErrorLevel 740" "SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\"\n")
    string(FIND "${lab14_nsis}" "${check}" lab14_found)
    if(lab14_found LESS 0)
        message(FATAL_ERROR "CPack's NSIS template of CMake ${CMAKE_VERSION} is not as expected: no ${check}")
    endif()
endforeach()
string(FIND "${lab14_nsis}" "MUI_LANGUAGE \"English\"" lab14_found)
if(NOT lab14_found LESS 0)
    message(FATAL_ERROR "CPack's NSIS template of CMake ${CMAKE_VERSION}: the languages were not replaced")
endif()
file(WRITE ${PROJECT_BINARY_DIR}/nsis/NSIS.template.in "${lab14_nsis}")
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_BINARY_DIR}/nsis)

# The MSI, from the built program and the same read-me and licence
# (cmake/windows-msi.cmake puts the Russian texts in).
find_program(LAB14_WIXL wixl)
find_program(LAB14_MSIBUILD msibuild)
find_program(LAB14_MSIDUMP msidump)
if(LAB14_WIXL AND LAB14_MSIBUILD AND LAB14_MSIDUMP)
    # wixl takes the files' paths relative to the folder it runs in.
    file(RELATIVE_PATH LAB14_ICO ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/resources/lab14.ico)
    set(LAB14_MSI_EXE $<TARGET_FILE_NAME:lab14>)
    set(LAB14_MSI_README windows-package/readme.txt)
    set(LAB14_MSI_LICENSE windows-package/LICENSE.txt)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/lab14.wxs.in ${lab14_windows_dir}/lab14.wxs.in @ONLY)
    file(GENERATE OUTPUT ${lab14_windows_dir}/lab14.wxs INPUT ${lab14_windows_dir}/lab14.wxs.in)
    set(lab14_msi ${PROJECT_BINARY_DIR}/lab14-${PROJECT_VERSION}-win64.msi)
    add_custom_command(OUTPUT ${lab14_msi}
        COMMAND ${CMAKE_COMMAND}
            -DWIXL=${LAB14_WIXL} -DMSIBUILD=${LAB14_MSIBUILD} -DMSIDUMP=${LAB14_MSIDUMP}
            -DWXS=${lab14_windows_dir}/lab14.wxs -DMSI=${lab14_msi} -DWORK=${lab14_windows_dir}/msi
            "-DNAME=${LAB14_DISPLAY_NAME}"
            "-DNEWER=Уже установлена более новая версия программы «${LAB14_DISPLAY_NAME}»."
            "-DREFUSAL=${LAB14_WINDOWS_REFUSAL}"
            -P ${PROJECT_SOURCE_DIR}/cmake/windows-msi.cmake
        DEPENDS lab14 ${lab14_windows_dir}/lab14.wxs ${PROJECT_SOURCE_DIR}/resources/lab14.ico
            ${PROJECT_SOURCE_DIR}/cmake/windows-msi.cmake
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        COMMENT "Building the MSI package"
        VERBATIM)
    add_custom_target(msi DEPENDS ${lab14_msi})
else()
    add_custom_target(msi COMMAND ${CMAKE_COMMAND} -E echo "The MSI needs wixl, msibuild and msidump (Debian: wixl, msitools)" COMMAND false)
endif()
