# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors
#
# licenses/ of the Windows packages: the licence of every part shipped, as
# Debian ships it, and a README (licenses/README.txt.in) naming each file
# shipped, its licence, its version and where its exact source is. Included
# from windows_package.cmake.

set(notices ${CMAKE_CURRENT_BINARY_DIR}/windows/licenses)
file(MAKE_DIRECTORY ${notices})

# The Debian package (binary) that holds a file of the build machine, and that
# package's source name and version: <prefix>_PACKAGE, _SOURCE, _VERSION.
function(debian_origin prefix file)
    file(REAL_PATH ${file} file)
    execute_process(COMMAND dpkg-query --search ${file}
        OUTPUT_VARIABLE found RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed)
        message(FATAL_ERROR "${file} belongs to no Debian package")
    endif()
    string(REGEX REPLACE ":.*" "" package "${found}")
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package}\n\${source:Version}\n\${Version}"
        ${package} OUTPUT_VARIABLE fields OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" fields "${fields}")
    list(GET fields 0 source)
    list(GET fields 1 source_version)
    list(GET fields 2 version)
    set(${prefix}_PACKAGE ${package} PARENT_SCOPE)
    set(${prefix}_SOURCE ${source} PARENT_SCOPE)
    set(${prefix}_SOURCE_VERSION ${source_version} PARENT_SCOPE)
    set(${prefix}_VERSION ${version} PARENT_SCOPE)
endfunction()

# Copies a licence text of the build machine into licenses/ under its name there.
function(copy_notice from to)
    if(NOT EXISTS ${from})
        message(FATAL_ERROR "${from}, shipped as licenses/${to}, is missing")
    endif()
    configure_file(${from} ${notices}/${to} COPYONLY)
endfunction()

# Qt: the version scripts/windows/build-qt-mingw.sh built (the first line of
# its .complete), and the copyright file of exactly that Debian source, which
# it keeps beside the builds.
file(STRINGS ${QT_MINGW_PREFIX}/.complete qt_built LIMIT_COUNT 1)
if(NOT qt_built MATCHES "^qt6-base ([^ ]+) ")
    message(FATAL_ERROR "${QT_MINGW_PREFIX}/.complete does not name the qt6-base version built")
endif()
set(QT_SOURCE_VERSION ${CMAKE_MATCH_1})
string(REGEX REPLACE "^[0-9]+:" "" qt_upstream "${QT_SOURCE_VERSION}")
string(REGEX REPLACE "[+~].*$|-[^-]*$" "" qt_upstream "${qt_upstream}")
file(GLOB qt_debian_archive
    ${QT_MINGW_PREFIX}/../source/${QT_SOURCE_VERSION}/qt6-base_*.debian.tar.*)
if(NOT qt_debian_archive)
    message(FATAL_ERROR "Debian's qt6-base ${QT_SOURCE_VERSION} source is not in "
                        "${QT_MINGW_PREFIX}/../source/: build Qt with scripts/windows/build-qt-mingw.sh")
endif()
set(qt_unpacked ${CMAKE_CURRENT_BINARY_DIR}/windows/qt6-base-debian)
if(NOT EXISTS ${qt_unpacked}/debian/copyright)
    file(ARCHIVE_EXTRACT INPUT ${qt_debian_archive} DESTINATION ${qt_unpacked}
        PATTERNS debian/copyright)
endif()
copy_notice(${qt_unpacked}/debian/copyright qt6-base-copyright.txt)

# The MinGW runtime, from the compiler's Debian packages.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE gcc_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
debian_origin(GCC_RUNTIME ${gcc_runtime})
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE winpthreads OUTPUT_STRIP_TRAILING_WHITESPACE)
debian_origin(WINPTHREADS ${winpthreads})
copy_notice(/usr/share/doc/${GCC_RUNTIME_PACKAGE}/copyright gcc-mingw-w64-copyright.txt)
copy_notice(/usr/share/doc/${WINPTHREADS_PACKAGE}/copyright mingw-w64-copyright.txt)

# The licences' own texts, and ours.
copy_notice(/usr/share/common-licenses/GPL-3 GPL-3.0.txt)
copy_notice(/usr/share/common-licenses/LGPL-3 LGPL-3.0.txt)
copy_notice(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_NAME}-LICENSE.txt)

# How the Qt DLLs were built from that source, for those who would build
# them again: the script, and the compiler and options it ran with (the
# lines of .complete after the first, which holds the time of the build).
# scripts/release.sh puts it beside Debian's source in the release, too.
file(STRINGS ${QT_MINGW_PREFIX}/.complete qt_build_record)
list(POP_FRONT qt_build_record)
list(JOIN qt_build_record "\r\n    " qt_build_record)
file(GLOB qt_source_files RELATIVE ${QT_MINGW_PREFIX}/../source/${QT_SOURCE_VERSION}
    ${QT_MINGW_PREFIX}/../source/${QT_SOURCE_VERSION}/*)
list(SORT qt_source_files)
list(JOIN qt_source_files "\r\n    " qt_source_files)
file(WRITE ${notices}/qt6-base-mingw-build.txt
    "Qt for MinGW-w64 in ${PROJECT_NAME}-${PROJECT_VERSION}-win64: how it was built\r\n\r\n"
    "Source: Debian's source package qt6-base ${QT_SOURCE_VERSION}, the files\r\n"
    "    ${qt_source_files}\r\n"
    "(unpacked with dpkg-source -x), with no change. Built by\r\n"
    "scripts/windows/build-qt-mingw.sh of kestrum-parabix-${PROJECT_VERSION}.tar.xz, with\r\n"
    "scripts/windows/qt_unity_build.cmake and the toolchain file\r\n"
    "cmake/mingw-w64-x86_64.cmake, which runs CMake on it with this compiler\r\n"
    "and these options:\r\n"
    "    ${qt_build_record}\r\n")

# The README, without the template's opening comment lines, as UTF-8 with a
# byte order mark and Windows line ends, which every Notepad reads.
file(READ ${CMAKE_CURRENT_LIST_DIR}/licenses/README.txt.in readme)
string(REGEX REPLACE "^(#[^\n]*\n)+" "" readme "${readme}")
string(CONFIGURE "${readme}" readme @ONLY)
string(REPLACE "\n" "\r\n" readme "${readme}")
string(ASCII 239 187 191 bom)
file(WRITE ${notices}/README.txt "${bom}${readme}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/licenses/README.txt.in)

install(DIRECTORY ${notices}/ DESTINATION licenses)
