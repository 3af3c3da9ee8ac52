# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# project_hardening: INTERFACE target with the hardening flags Debian builds
# its packages with, as dpkg-buildflags gives them for hardening=+all: the
# stack protector, fortified libc calls, format checks, read-only relocations
# and immediate binding. Fortified calls are asked for at level 3 (GCC 12 and
# glibc 2.36 have it) where dpkg-buildflags gives 2: at level 2 the compiler
# checks only buffers whose size it knows at compile time, and the programs'
# memcpy, memmove and memset calls (all from Qt's and the standard library's
# inline code) have none, so no call would be protected.
#
# On (DEBIAN_BUILD_FLAGS) for Linux builds where dpkg-buildflags is found,
# off for the instrumented builds (SANITIZERS, BUILD_FUZZERS): fortified calls
# hide from AddressSanitizer the checks it makes itself. The optimisation and
# debug flags (-O2 -g) stay the build type's, and -ffile-prefix-map is left
# out: it maps the folder dpkg-buildflags runs in, for reproducible builds of
# a Debian source package, and is no hardening. None of these flags touches
# floating point (see project_warnings).

add_library(project_hardening INTERFACE)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
set(_debian_flags_default OFF)
if(DPKG_BUILDFLAGS AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT SANITIZERS
   AND NOT BUILD_FUZZERS)
    set(_debian_flags_default ON)
endif()
option(DEBIAN_BUILD_FLAGS
    "Build with Debian's hardening flags (dpkg-buildflags, package dpkg-dev)"
    ${_debian_flags_default})

if(DEBIAN_BUILD_FLAGS)
    if(NOT DPKG_BUILDFLAGS)
        message(FATAL_ERROR "DEBIAN_BUILD_FLAGS needs dpkg-buildflags: install Debian's "
                            "dpkg-dev package, or configure with -DDEBIAN_BUILD_FLAGS=OFF")
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(O|g)|^-f(file|debug|macro)-prefix-map=")
        set(_debian_${kind} ${flags})
    endforeach()
    # glibc warns that fortified calls need optimisation, which a Debug build has not.
    list(TRANSFORM _debian_CPPFLAGS REPLACE "^-D_FORTIFY_SOURCE=[0-9]+$"
         "$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=3>")
    target_compile_options(project_hardening INTERFACE ${_debian_CPPFLAGS} ${_debian_CXXFLAGS})
    target_link_options(project_hardening INTERFACE ${_debian_LDFLAGS})
    list(JOIN _debian_CPPFLAGS " " cppflags)
    list(JOIN _debian_CXXFLAGS " " cxxflags)
    list(JOIN _debian_LDFLAGS " " ldflags)
    message(STATUS "Debian's hardening flags: ${cppflags} ${cxxflags} ${ldflags}")
endif()
