# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# How the targets of this project are made. Every target of ours is made with
# one of these helpers, or links the project's options itself through
# link_project_options(); the configure step fails when one does not.
#
#   project_warnings       INTERFACE target: the compiler's warnings, as errors
#                          with WARNINGS_AS_ERRORS, and strict float semantics.
#   project_sanitizers     INTERFACE target: the sanitizers named in SANITIZERS,
#                          compiled and linked in (nothing when it is empty);
#                          SANITIZER_ENVIRONMENT is what their tests run with.
#   project_fuzz_coverage  INTERFACE target: with BUILD_FUZZERS, libFuzzer's
#                          coverage feedback; every plain library carries it, so
#                          the code under fuzzing guides the fuzzers.
#   project_hardening      INTERFACE target: Debian's hardening flags
#                          (DEBIAN_BUILD_FLAGS, cmake/DebianBuildFlags.cmake).
#   project_reproducible   INTERFACE target: the source and build folders
#                          mapped away in everything the compiler writes.
#
#   link_project_options(<target>)
#       Links project_warnings, project_sanitizers, project_hardening and
#       project_reproducible and
#       puts the source root and the build root on the include path (for
#       tests, fuzzers and benchmarks, which their folders' own helpers make).
#   add_plain_library(<name> SOURCES <files...> [LIBS <targets...>])
#       A static library of plain C++: no moc, uic or rcc, and the configure
#       step fails if it links Qt, directly or through LIBS.
#   add_qt_library(<name> SOURCES <files...> [LIBS <targets...>])
#       A static library that uses Qt (moc and uic as the project sets them up).
#   add_program(<name> SOURCES <files...> LIBS <targets...>)
#       A Qt GUI program (WIN32 on Windows), installed to the binary folder
#       without a run-time search path (on Windows to the top folder, its
#       DLLs in RUNTIME_DEPENDENCY_SET windows_runtime).
#
# Headers are included by their path from the source root
# ("kestrum/windows/form1.h"), generated ones by their path from the build
# root ("common/startup/program_identity.h", configured into the build folder
# of the folder that holds its template). So the two roots are the only
# include paths of every target of ours, and no folder is: a name cannot
# resolve to a header of the same name in another folder. Libraries link LIBS
# publicly. Properties and links a folder adds after the call are its own.

add_library(project_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
    # Float arithmetic is part of the programs' behaviour: no -ffast-math or any
    # other flag that relaxes IEEE semantics, and no fused multiply-adds.
    target_compile_options(project_warnings INTERFACE
        -Wall -Wextra -Wpedantic -fno-fast-math -ffp-contract=off
        $<$<BOOL:${WARNINGS_AS_ERRORS}>:-Werror>)
elseif(MSVC)
    # /fp:precise keeps IEEE semantics and contracts nothing unless asked.
    target_compile_options(project_warnings INTERFACE
        /W4 /fp:precise $<$<BOOL:${WARNINGS_AS_ERRORS}>:/WX>)
else()
    message(WARNING "No warning flags known for ${CMAKE_CXX_COMPILER_ID}: "
                    "the floating-point semantics are the compiler's defaults")
endif()

# An instrumented build: any finding stops the program with a report. The
# tests run it with leak checks on, skipping only the leaks listed, with the
# reason for each, in the suppression file: leaks inside system libraries.
add_library(project_sanitizers INTERFACE)
set(SANITIZER_ENVIRONMENT "")
if(SANITIZERS)
    list(JOIN SANITIZERS "," sanitizer_list)
    target_compile_options(project_sanitizers INTERFACE
        -fsanitize=${sanitizer_list} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(project_sanitizers INTERFACE -fsanitize=${sanitizer_list})
    # intercept_tls_get_addr=0: clang 14's runtime follows every call of
    # __tls_get_addr to learn each library's dynamic TLS block, and takes a
    # block that starts 16 bytes into a page for one of glibc 2.19's, whose
    # bounds lie in the 16 bytes before it. With glibc 2.36 those are the
    # header of the heap block that holds the TLS (8 bytes of libjpeg's, loaded
    # by Qt's JPEG plugin), read as nonsense bounds, and the leak check at exit
    # dies scanning them ("Tracer caught signal 11"), in some runs of any test
    # that shows the photograph. Without the interception the leak check still
    # reaches that memory, through glibc's own table of the blocks (the DTV,
    # a heap block that the thread's static TLS and the loader's data point
    # to): the leak canary (tests/sanitizers/) holds both, a leak reported and
    # memory kept through a loaded library's thread_local not.
    set(SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/leak_suppressions.txt")
endif()

include(DebianBuildFlags)

# The instrumented code needs the coverage callbacks wherever it is linked, in
# the programs and tests as well as in the fuzzers: hence the link option.
add_library(project_fuzz_coverage INTERFACE)
if(BUILD_FUZZERS)
    target_compile_options(project_fuzz_coverage INTERFACE -fsanitize=fuzzer-no-link)
    target_link_options(project_fuzz_coverage INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The same sources give the same programs whatever folder they are built in:
# the folders' names never reach the debug information, __FILE__ or the
# Linux build ID (a hash of the whole file). The build folder is named last,
# so it wins where it lies inside the source folder, as a Debian build's
# obj-<triplet>/ does. The time stamps that remain (the archives', the PE
# headers') come from SOURCE_DATE_EPOCH, which scripts/release.sh sets.
add_library(project_reproducible INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
    target_compile_options(project_reproducible INTERFACE
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
        -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
endif()

function(link_project_options target)
    target_link_libraries(${target} PRIVATE
        project_warnings project_sanitizers project_hardening project_reproducible)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
endfunction()

# A static library of the calling folder, linking LIBS publicly.
function(_project_static_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    link_project_options(${name})
endfunction()

function(add_plain_library name)
    _project_static_library(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE project_fuzz_coverage)
    set_target_properties(${name} PROPERTIES
        AUTOMOC OFF AUTOUIC OFF AUTORCC OFF PROJECT_PLAIN_LIBRARY ON)
endfunction()

function(add_qt_library name)
    _project_static_library(${name} ${ARGN})
endfunction()

function(add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    qt_add_executable(${name} WIN32 ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    link_project_options(${name})
    if(WIN32)
        # At the top of the zip and the installation folder, beside the DLLs
        # it imports, which packaging/windows/ installs from this set.
        install(TARGETS ${name} RUNTIME_DEPENDENCY_SET windows_runtime RUNTIME DESTINATION .)
    else()
        # The programs link only the system's libraries: no RUNPATH (Qt's
        # project setup would give them $ORIGIN and $ORIGIN/../lib).
        set_target_properties(${name} PROPERTIES INSTALL_RPATH "")
        install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endfunction()

# The checks, run once every folder has made its targets.

# Sets <out> to the first Qt library that <target> links, directly or through
# the libraries it links, followed by the chain that leads to it; empty if none.
function(_project_qt_link_chain target out)
    set(chain "")
    set(queue ${target})
    set(seen "")
    while(queue)
        list(POP_FRONT queue current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(direct ${current} LINK_LIBRARIES)
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        foreach(item IN LISTS direct interface)
            # $<LINK_ONLY:x> is how a static library passes on its private links.
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
            if(item MATCHES "^Qt[0-9]*::" OR item MATCHES "(^|[/\\-])(lib)?Qt[0-9]+[A-Z]")
                set(${out} "${item} (through ${current})" PARENT_SCOPE)
                return()
            endif()
            if(TARGET ${item})
                list(APPEND queue ${item})
            endif()
        endforeach()
    endwhile()
    set(${out} "" PARENT_SCOPE)
endfunction()

function(_project_check_targets directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "OBJECT_LIBRARY")
            # Qt's resource objects: compiled from the build folder, mapped
            # away like everything else.
            target_link_libraries(${target} PRIVATE project_reproducible)
        endif()
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
            continue() # interface, utility and Qt's resource object libraries
        endif()
        get_target_property(links ${target} LINK_LIBRARIES)
        if(NOT project_warnings IN_LIST links OR NOT project_sanitizers IN_LIST links)
            message(FATAL_ERROR "${target} (${directory}) does not link the project's options: "
                                "make it with a helper of cmake/ProjectTargets.cmake or call "
                                "link_project_options(${target})")
        endif()
        get_target_property(plain ${target} PROJECT_PLAIN_LIBRARY)
        if(plain)
            _project_qt_link_chain(${target} qt)
            if(qt)
                message(FATAL_ERROR "${target} is a plain library (add_plain_library, "
                                    "${directory}) but links Qt: ${qt}")
            endif()
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        _project_check_targets(${subdirectory})
    endforeach()
endfunction()

function(_project_check_all_targets)
    _project_check_targets(${PROJECT_SOURCE_DIR})
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _project_check_all_targets)
