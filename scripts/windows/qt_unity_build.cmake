# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors
#
# A unity build of Qt 6.4's C++ modules and plugins, for
# scripts/windows/build-qt-mingw.sh, which passes this file to Qt's configure
# as CMAKE_PROJECT_INCLUDE. Qt 6.4 has no unity build of its own, and several
# of its sources do not compile together with others (a name or a macro one
# defines clashes with another's; compat/removed_api.cpp must be compiled on
# its own): those are compiled by themselves, as listed below. The bundled C
# libraries (zlib, libpng, libjpeg, FreeType, PCRE2) are not unity-built:
# theirs clash throughout.
include_guard(GLOBAL)

set(qt_unity_build_targets
    Core Gui Widgets Test OpenGL OpenGLWidgets
    QWindowsIntegrationPlugin QWindowsVistaStylePlugin
    QMinimalIntegrationPlugin QOffscreenIntegrationPlugin
    FbSupportPrivate BundledHarfbuzz
)
# Relative to Qt's source folder.
set(qt_unity_build_alone
    src/corelib/compat/removed_api.cpp
    src/corelib/global/qrandom.cpp
    src/corelib/io/qbuffer.cpp
    src/corelib/io/qdir.cpp
    src/corelib/io/qurlquery.cpp
    src/corelib/io/qurlrecode.cpp
    src/corelib/kernel/qmetaobjectbuilder.cpp
    src/corelib/serialization/qcborstreamwriter.cpp
    src/corelib/text/qstring.cpp
    src/corelib/text/qunicodetools.cpp
    src/corelib/time/qjalalicalendar.cpp
    src/gui/image/qpixmapcache.cpp
    src/gui/kernel/qplatformintegrationfactory.cpp
    src/gui/kernel/qwindowsysteminterface.cpp
    src/gui/text/qtextmarkdownwriter.cpp
    src/gui/text/windows/qwindowsfontengine.cpp
    src/gui/util/qpkmhandler.cpp
    src/opengl/qopengltexturehelper.cpp
    src/plugins/platforms/windows/qwindowspointerhandler.cpp
    src/plugins/styles/windowsvista/qwindowsxpstyle.cpp
    src/testlib/qteamcitylogger.cpp
    src/widgets/accessible/qaccessiblewidgets.cpp
    src/widgets/compat/removed_api.cpp
    src/widgets/dialogs/qsidebar.cpp
    src/widgets/widgets/qmdiarea.cpp
)

function(qt_unity_build_set_up)
    foreach(target IN LISTS qt_unity_build_targets)
        if(NOT TARGET ${target})
            continue()
        endif()
        set_property(TARGET ${target} PROPERTY UNITY_BUILD ON)
        get_target_property(directory ${target} SOURCE_DIR)
        foreach(file IN LISTS qt_unity_build_alone)
            set_property(SOURCE "${CMAKE_SOURCE_DIR}/${file}" DIRECTORY "${directory}"
                PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
        endforeach()
    endforeach()
endfunction()
# At the end of Qt's top-level CMakeLists.txt, when every target exists.
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL qt_unity_build_set_up)
