# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors
#
# The Windows zip and setup, made by CPack's ZIP and NSIS generators from the
# install tree (cpack in the Windows build folder; scripts/build-windows.sh
# runs it). Included from packaging/CMakeLists.txt on WIN32, before
# include(CPack), after package_program() has collected the Start-menu
# shortcuts (INSTALLER_CREATE_SHORTCUTS, INSTALLER_DELETE_SHORTCUTS) and the
# programs' Chinese names (INSTALLER_TITLES).
#
# The install tree is the folder a user unzips or installs:
#   Kestrum.exe, Parabix.exe      (add_program)
#   *.dll                         what they and the plugins import (Qt, MinGW runtime)
#   platforms/, styles/, imageformats/   the Qt plugins they load
#   translations/qtbase_zh_CN.qm  Qt's Chinese texts
#   qt.conf                       where Qt finds those beside the programs
#   licenses/                     the licences of all of it, and where its source is

if(NOT QT_MINGW_PREFIX)
    message(FATAL_ERROR "The Windows packages need the Qt for MinGW of "
                        "scripts/windows/build-qt-mingw.sh (QT_MINGW_PREFIX)")
endif()

# Qt's plugins, in the folders Qt looks in beside the programs; what they
# import joins the programs' runtime dependency set.
foreach(plugin_folder
        "Qt6::QWindowsIntegrationPlugin;platforms"
        "Qt6::QWindowsVistaStylePlugin;styles"
        "Qt6::QJpegPlugin;imageformats")
    list(GET plugin_folder 0 plugin)
    list(GET plugin_folder 1 folder)
    install(IMPORTED_RUNTIME_ARTIFACTS ${plugin} RUNTIME_DEPENDENCY_SET windows_runtime
        LIBRARY DESTINATION ${folder})
endforeach()

# The DLLs that the programs and plugins import, found by CMake in Qt's bin
# folder and the compiler's: Qt's and the MinGW runtime (libgcc, libstdc++,
# winpthreads). Everything else they import is Windows' own; on the build
# machine it is found among Wine's Windows DLLs, which stand for Windows here
# and are left out.
set(runtime_folders ${QT_MINGW_PREFIX}/bin)
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know ${dll} "
                            "(Debian packages gcc-mingw-w64-x86-64-posix-runtime, mingw-w64-x86-64-dev)")
    endif()
    file(REAL_PATH ${path} path)
    get_filename_component(folder "${path}" DIRECTORY)
    list(APPEND runtime_folders ${folder})
endforeach()
list(REMOVE_DUPLICATES runtime_folders)
find_path(WINE_WINDOWS_DLLS kernel32.dll
    PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/wine/x86_64-windows
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT WINE_WINDOWS_DLLS)
    message(FATAL_ERROR "Wine's 64-bit Windows DLLs, which tell Windows' own DLLs from the "
                        "ones to ship, are missing (Debian package wine64)")
endif()
# CMake 3.25 reads the names of a PE file's DLLs in lower case and looks for
# them so (file(GET_RUNTIME_DEPENDENCIES) fails with "Could not resolve
# runtime dependencies: qt6core.dll qt6gui.dll qt6widgets.dll" on Debian's
# case-sensitive file system). So it finds copies of those DLLs under their
# lower-case names, and the install step gives them back their own names.
set(lower_case_dlls ${CMAKE_CURRENT_BINARY_DIR}/windows/lower-case-dlls)
file(REMOVE_RECURSE ${lower_case_dlls})
file(MAKE_DIRECTORY ${lower_case_dlls})
set(own_names "")
foreach(folder IN LISTS runtime_folders)
    file(GLOB dlls RELATIVE ${folder} ${folder}/*.dll)
    foreach(dll IN LISTS dlls)
        string(TOLOWER "${dll}" lower)
        if(NOT lower STREQUAL dll)
            file(CREATE_LINK ${folder}/${dll} ${lower_case_dlls}/${lower} COPY_ON_ERROR)
            list(APPEND own_names "${lower}=${dll}")
        endif()
    endforeach()
endforeach()

# The install step runs on the build machine, which file(GET_RUNTIME_DEPENDENCIES)
# would otherwise take for the target: the DLLs are read as Windows' (PE)
# with the MinGW objdump.
install(CODE "
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${CMAKE_OBJDUMP}\")")
install(RUNTIME_DEPENDENCY_SET windows_runtime DESTINATION .
    PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
    POST_EXCLUDE_REGEXES "^${WINE_WINDOWS_DLLS}/"
    DIRECTORIES ${lower_case_dlls} ${runtime_folders} ${WINE_WINDOWS_DLLS})
install(CODE "
    foreach(pair ${own_names})
        string(REPLACE \"=\" \";\" pair \"\${pair}\")
        list(GET pair 0 lower)
        list(GET pair 1 own)
        set(installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
        if(EXISTS \"\${installed}/\${lower}\")
            file(RENAME \"\${installed}/\${lower}\" \"\${installed}/\${own}\")
        endif()
    endforeach()")
# Nor does CMake strip what install(RUNTIME_DEPENDENCY_SET) and
# install(IMPORTED_RUNTIME_ARTIFACTS) install, as it strips the programs
# (CPACK_STRIP_FILES): Qt6Core.dll would ship at 9.5 MB instead of 6.5 MB.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${dlls}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")

# Qt looks for its plugins and translations beside the programs.
set(qt_conf ${CMAKE_CURRENT_BINARY_DIR}/windows/qt.conf)
file(WRITE ${qt_conf} "[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n")
install(FILES ${qt_conf} DESTINATION .)
set(qt_translation /usr/share/qt6/translations/qtbase_zh_CN.qm)
if(NOT EXISTS ${qt_translation})
    message(FATAL_ERROR "Qt's Chinese texts ${qt_translation} are missing "
                        "(Debian package qt6-translations-l10n)")
endif()
install(FILES ${qt_translation} DESTINATION translations)

include(${CMAKE_CURRENT_LIST_DIR}/windows_notices.cmake)

# Both packages: <name>-<version>-win64.zip, holding the folder of that name,
# and <name>-<version>-win64-setup.exe (cpack_project_config.cmake).
set(CPACK_GENERATOR ZIP NSIS)
# The NSIS lines below hold backslashes and dollars for makensis, not CMake.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
unset(CPACK_PACKAGING_INSTALL_PREFIX) # the Debian package's /usr
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_project_config.cmake)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${PROJECT_NAME})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# The setup, from our template (NSIS.template.in beside this file): Chinese
# pages, the install modes, the shortcuts straight in the Start menu.
list(APPEND CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
# The template is UTF-8 (with a byte order mark, since CPack passes makensis
# no -INPUTCHARSET).
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -V2)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/../icon/app-icon.ico)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME Kestrum.exe)
set(CPACK_NSIS_CREATE_ICONS_EXTRA "${INSTALLER_CREATE_SHORTCUTS}")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "${INSTALLER_DELETE_SHORTCUTS}")
set(CPACK_NSIS_CHECK_PROGRAMS_CLOSED "${INSTALLER_CHECK_PROGRAMS_CLOSED}")
# The publisher, as the setup's version record and the installed-apps entry
# show it: in Chinese, as the rest of the setup.
set(CPACK_PACKAGE_VENDOR "Kestrum 与 Parabix 开发者")
# The installed-apps entry is named by the desktop id prefix without its
# final dot, and shows both programs' Chinese names.
string(REGEX REPLACE "\\.$" "" CPACK_WINDOWS_INSTALLER_ID "${DESKTOP_ID_PREFIX}")
list(JOIN INSTALLER_TITLES "、" titles)
set(CPACK_NSIS_DISPLAY_NAME "${PROJECT_NAME}（${titles}）")
string(REPLACE "," "." CPACK_WINDOWS_VERSION_DOTTED "${VERSION_RECORD_NUMBERS}")

# For scripts/build-windows.sh and the smoke run: the names of the packages.
configure_file(${CMAKE_CURRENT_LIST_DIR}/package.env.in windows/package.env @ONLY)
