# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads),
# for Qt's own build (scripts/windows-qt.sh) and, chained from Qt's toolchain
# file, for the program's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(lab14_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${lab14_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${lab14_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${lab14_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${lab14_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every section on its own, so that the linker drops what nothing calls; and
# libstdc++, libgcc and winpthread linked in, so that a program imports only
# Windows' own DLLs.
set(CMAKE_C_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--gc-sections")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -Wl,--gc-sections")
