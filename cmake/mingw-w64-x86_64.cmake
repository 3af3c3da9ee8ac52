# Cross-building for 64-bit Windows with Debian's MinGW-w64 (GCC, posix
# threads), against the Qt for MinGW that scripts/windows/build-qt-mingw.sh
# builds:
#
#   prefix=$(scripts/windows/build-qt-mingw.sh | tail -n1)
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#       -DQT_MINGW_PREFIX="$prefix"
#
# Libraries, headers and CMake packages are looked up only under the MinGW
# sysroot and QT_MINGW_PREFIX, so the host's Qt in /usr is never taken for the
# Windows one; the host Qt (QT_HOST_PATH, /usr by default) supplies moc, uic
# and rcc.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

set(QT_MINGW_PREFIX "" CACHE PATH "Qt built for MinGW (scripts/windows/build-qt-mingw.sh)")
if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "Host Qt whose tools (moc, uic, rcc) the build runs")
endif()
# try_compile projects see the same settings.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QT_MINGW_PREFIX QT_HOST_PATH)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
if(QT_MINGW_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${QT_MINGW_PREFIX})
    list(APPEND CMAKE_PREFIX_PATH ${QT_MINGW_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
