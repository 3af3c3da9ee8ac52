# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors
#
# Read by cpack once for each generator (CPACK_PROJECT_CONFIG_FILE): the zip
# is <name>-<version>-win64.zip, the setup <name>-<version>-win64-setup.exe.
if(CPACK_GENERATOR STREQUAL "NSIS")
    string(APPEND CPACK_PACKAGE_FILE_NAME "-setup")
endif()
