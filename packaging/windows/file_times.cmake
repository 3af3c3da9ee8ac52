# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors
#
# Run by cpack once the install tree is staged (CPACK_PRE_BUILD_SCRIPTS):
# with SOURCE_DATE_EPOCH set (scripts/release.sh sets it to the commit's
# time) every file and folder of the tree gets that time, which the zip
# stores, so the same files give the same zip whenever they were built.
# CPack's DEB generator reads SOURCE_DATE_EPOCH itself; its ZIP generator
# takes the files' own times.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is '$ENV{SOURCE_DATE_EPOCH}', not a number of seconds")
    endif()
    execute_process(
        COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec
                touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
        COMMAND_ERROR_IS_FATAL ANY)
endif()
