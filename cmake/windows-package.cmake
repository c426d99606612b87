# What a lab administrator gets from `make windows`, beside lab14.exe:
#   lab14-<version>-win64.zip        the program, a Russian read-me and the licence (CPack ZIP)
#   lab14-<version>-win64-setup.exe  the setup program, in Russian (CPack NSIS)
#   lab14-<version>-win64.msi        the same for Group Policy (msitools' wixl; target msi)
# Included from cmake/package.cmake on Windows, before CPack.

# What both installers say on a Windows Qt 6 does not run on.
set(LAB14_WINDOWS_REFUSAL "Программа «${LAB14_DISPLAY_NAME}» работает только в 64-разрядных Windows 10 и Windows 11.")
# What the setup program says to a user who is not an administrator.
set(LAB14_ADMIN_REFUSAL "Программу «${LAB14_DISPLAY_NAME}» устанавливает администратор компьютера: она ставится для всех пользователей в папку Program Files.")
# The setup program and the MSI install the same files into the same folder
# with the same shortcut; each refuses to install over the other's
# installation, which only its own uninstaller knows how to remove.
set(lab14_mixing "Программа установки и пакет MSI не ставятся поверх друг друга: сначала удалите программу в «Параметрах» Windows, в разделе «Приложения».")
set(LAB14_MSI_FOUND "Программа «${LAB14_DISPLAY_NAME}» уже установлена из пакета MSI. ${lab14_mixing}")
set(LAB14_SETUP_FOUND "Программа «${LAB14_DISPLAY_NAME}» уже установлена программой установки. ${lab14_mixing}")
# The exit codes of the setup program's refusals, also in the read-me:
# 1638 is Windows' own ERROR_PRODUCT_VERSION ("another version of this
# product is already installed"); 1603 ERROR_INSTALL_FAILURE.
set(LAB14_EXIT_OLD_WINDOWS 2)
set(LAB14_EXIT_NOT_ADMIN 740)
set(LAB14_EXIT_OTHER_INSTALLER 1638)
set(LAB14_EXIT_DOWNGRADE 3)
set(LAB14_EXIT_MOVE_FAILED 1603)
# The MSI's upgrade code, the same for every version; its product code is
# made from the version, so that every build of one version is one product.
set(LAB14_MSI_UPGRADE_CODE F9252E9A-774E-4055-8F30-9797B69334BB)
string(UUID LAB14_MSI_PRODUCT_CODE NAMESPACE ${LAB14_MSI_UPGRADE_CODE} NAME "lab14 ${PROJECT_VERSION} win64"
    TYPE SHA1 UPPER)
set(LAB14_EXIT_BAD_COMMAND_LINE 1639)
set(LAB14_EMPTY_FOLDER "После ключа /D= не указана папка для установки.")
set(LAB14_NEWER_INSTALLED "Уже установлена более новая версия программы «${LAB14_DISPLAY_NAME}», $LAB14_OLD_VERSION. Чтобы поставить вместо неё версию ${PROJECT_VERSION}, запустите программу установки с ключом /DOWNGRADE.")
set(LAB14_REMOVING_EARLIER "Удаление прежней установки из папки")
set(LAB14_MOVE_FAILED "Не удалось удалить прежнюю установку программы «${LAB14_DISPLAY_NAME}» из папки $LAB14_OLD_DIR. Удалите её в «Параметрах» Windows, в разделе «Приложения», и запустите программу установки снова.")

# The read-me and the licence, with Windows line ends, for Notepad.
set(lab14_windows_dir ${PROJECT_BINARY_DIR}/windows-package)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/readme.txt.in ${lab14_windows_dir}/readme.txt
    @ONLY NEWLINE_STYLE CRLF)
# LICENSE.txt: the program's licence, then that of the typeface compiled
# into it for the protocol (cmake/windows.cmake).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE lab14_licence)
file(READ ${PROJECT_SOURCE_DIR}/packaging/windows/Arimo-OFL.txt lab14_font_licence)
file(WRITE ${lab14_windows_dir}/LICENSE.txt.in
    "${lab14_licence}\n\n--------------------------------------------------------------------------\n\n${lab14_font_licence}")
configure_file(${lab14_windows_dir}/LICENSE.txt.in ${lab14_windows_dir}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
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
# NSIS's Russian texts put the program's name where Russian wants another
# case («мастер установки Лабораторная работа №14»); each page says
# «программа «…»» in the right case instead (the template's pages below).
set(lab14_program "программы «${LAB14_DISPLAY_NAME}»")
set(CPACK_NSIS_WELCOME_TITLE "Вас приветствует мастер установки ${lab14_program}")
set(CPACK_NSIS_FINISH_TITLE "Завершение работы мастера установки ${lab14_program}")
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
    SetErrorLevel ${LAB14_EXIT_OLD_WINDOWS}
    Quit
  \${EndIf}
  UserInfo::GetAccountType
  Pop $0
  \${If} $0 != \"admin\"
    MessageBox MB_OK|MB_ICONSTOP \"${LAB14_ADMIN_REFUSAL}\" /SD IDOK
    SetErrorLevel ${LAB14_EXIT_NOT_ADMIN}
    Quit
  \${EndIf}
  Call Lab14ReadCommandLine
" lab14_nsis "${lab14_nsis}")
# The rest of lab14's own (packaging/windows/installation.nsh.in): at the
# end of .onInit the earlier installation, before the files its removal,
# after them the Apps entry's further values.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/installation.nsh.in ${lab14_windows_dir}/installation.nsh @ONLY)
string(REPLACE "  noOptionsPage:\nFunctionEnd\n" "  noOptionsPage:\n  Call Lab14FindInstallation\nFunctionEnd\n"
    lab14_nsis "${lab14_nsis}")
string(APPEND lab14_nsis "\n!include /CHARSET=UTF8 \"${lab14_windows_dir}/installation.nsh\"\n")
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "Call Lab14RemoveEarlier")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "Call Lab14RegisterMore")
# The pages' texts with the program's name in the right case (see
# lab14_program above), each defined just before its page.
function(lab14_before_page page defines)
    string(FIND "${lab14_nsis}" "${page}\n" at)
    if(at LESS 0)
        message(FATAL_ERROR "CPack's NSIS template of CMake ${CMAKE_VERSION} is not as expected: no ${page}")
    endif()
    string(REPLACE "${page}\n" "${defines}${page}\n" lab14_nsis "${lab14_nsis}")
    set(lab14_nsis "${lab14_nsis}" PARENT_SCOPE)
endfunction()
lab14_before_page("  !insertmacro MUI_PAGE_WELCOME"
    "  !define MUI_WELCOMEPAGE_TEXT \"Эта программа установит программу «${LAB14_DISPLAY_NAME}» на ваш компьютер.\\r\\n\\r\\nПеред началом установки рекомендуется закрыть все работающие приложения. Это позволит программе установки обновить системные файлы без перезагрузки компьютера.\\r\\n\\r\\n$(^ClickNext)\"\n")
lab14_before_page("  @CPACK_NSIS_LICENSE_PAGE@"
    "  !define MUI_PAGE_HEADER_SUBTEXT \"Перед установкой ${lab14_program} ознакомьтесь с лицензионным соглашением.\"\n")
lab14_before_page("  !insertmacro MUI_PAGE_DIRECTORY"
    "  !define MUI_PAGE_HEADER_SUBTEXT \"Выберите папку для установки ${lab14_program}.\"
  !define MUI_DIRECTORYPAGE_TEXT_TOP \"Программа «${LAB14_DISPLAY_NAME}» будет установлена в указанную папку. Чтобы установить её в другую папку, нажмите кнопку «Обзор» и укажите её. $(^ClickNext)\"
  !define MUI_DIRECTORYPAGE_TEXT_DESTINATION \"Папка установки\"\n")
lab14_before_page("  !insertmacro MUI_PAGE_INSTFILES"
    "  !define MUI_PAGE_HEADER_SUBTEXT \"Подождите, идет копирование файлов ${lab14_program}...\"\n")
lab14_before_page("  !insertmacro MUI_PAGE_FINISH"
    "  !define MUI_FINISHPAGE_TEXT \"Программа «${LAB14_DISPLAY_NAME}» установлена на ваш компьютер.\\r\\n\\r\\nНажмите кнопку «Готово» для выхода из программы установки.\"\n")
lab14_before_page("  !insertmacro MUI_UNPAGE_CONFIRM"
    "  !define MUI_PAGE_HEADER_TEXT \"Удаление ${lab14_program}\"
  !define MUI_PAGE_HEADER_SUBTEXT \"Удаление ${lab14_program} с компьютера.\"
  !define MUI_UNCONFIRMPAGE_TEXT_TOP \"Программа «${LAB14_DISPLAY_NAME}» будет удалена с вашего компьютера.\"\n")
lab14_before_page("  !insertmacro MUI_UNPAGE_INSTFILES"
    "  !define MUI_PAGE_HEADER_SUBTEXT \"Подождите, идет удаление файлов ${lab14_program}...\"\n")
string(REPLACE "  !define MUI_ABORTWARNING\n"
    "  !define MUI_ABORTWARNING\n  !define MUI_ABORTWARNING_TEXT \"Вы действительно хотите отменить установку ${lab14_program}?\"
  Caption \"Установка ${lab14_program}\"\n  UninstallCaption \"Удаление ${lab14_program}\"\n"
    lab14_nsis "${lab14_nsis}")
string(REPLACE "  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n"
    "  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\"\n"
    lab14_nsis "${lab14_nsis}")
string(REPLACE "  !include \"MUI.nsh\"\n" "  !include \"MUI.nsh\"\n  !include \"LogicLib.nsh\"\n  !include \"WinVer.nsh\"\n"
    lab14_nsis "${lab14_nsis}")
foreach(check "Target amd64-unicode" "MUI_LANGUAGE \"Russian\"" "AtLeastWin10" "WinVer.nsh" "Удалить.lnk"
        "SetErrorLevel 740" "SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\"\n" "Call Lab14FindInstallation"
        "MUI_ABORTWARNING_TEXT")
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
            "-DSETUP_FOUND=${LAB14_SETUP_FOUND}"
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
