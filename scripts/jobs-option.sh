# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Sourced by the scripts whose one option is "-j jobs" (or -jN):
#   . "$repo/scripts/jobs-option.sh"; read_jobs_option "$@"
# sets jobs to the number given, every core without one, and stops the script
# with its usage (exit code 2) on anything else.
read_jobs_option() {
    jobs=$(nproc)
    while [ $# -gt 0 ]; do
        case "$1" in
        -j) jobs=${2:-}; shift $(($# < 2 ? 1 : 2)) ;;
        -j*) jobs=${1#-j}; shift ;;
        *) jobs= ; break ;;
        esac
    done
    if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
        echo "usage: $0 [-j jobs]" >&2
        exit 2
    fi
}
