# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# The copy of the window-fit table in docs/screen-fit.md, made from
# window_fit_table.csv:
#   cmake -DDOCUMENT=<docs/screen-fit.md> [-DCHECK=ON] [-DTABLE=<file>] -P fit_table_document.cmake
# writes it into the document between the lines
#   <!-- window-fit table: ... -->  and  <!-- end of window-fit table -->
# or, with CHECK=ON, fails unless the document holds it there as it would be
# written. The document shows the screen, the scale and the windows' outcomes
# ("1024 × 768" for 1024x768); the table's other columns say how the tests run.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/window_fit_table.cmake)
if(NOT DEFINED TABLE)
    set(TABLE ${CMAKE_CURRENT_LIST_DIR}/window_fit_table.csv)
endif()
if(NOT DEFINED DOCUMENT)
    message(FATAL_ERROR "name the document: -DDOCUMENT=<file>")
endif()

read_window_fit_table(${TABLE} header rows)
set(shown_columns "")
set(index 0)
foreach(cell IN LISTS header)
    if(NOT cell STREQUAL "also under Openbox")
        list(APPEND shown_columns ${index})
    endif()
    math(EXPR index "${index} + 1")
endforeach()

# One line of the Markdown table from the cells of a row of the file.
function(markdown_line cells out)
    set(line "|")
    foreach(index IN LISTS shown_columns)
        list(GET cells ${index} cell)
        if(index EQUAL 0)
            string(REPLACE "x" " × " cell "${cell}")
        endif()
        string(APPEND line " ${cell} |")
    endforeach()
    set(${out} "${line}" PARENT_SCOPE)
endfunction()

markdown_line("${header}" table)
string(APPEND table "\n|")
foreach(index IN LISTS shown_columns)
    string(APPEND table "---|")
endforeach()
foreach(row IN LISTS rows)
    string(REPLACE "," ";" cells "${row}")
    markdown_line("${cells}" line)
    string(APPEND table "\n${line}")
endforeach()

set(begin_marker "<!-- window-fit table: written from tests/support/window_fit_table.csv by tests/support/fit_table_document.cmake; change it there -->")
set(end_marker "<!-- end of window-fit table -->")
file(READ ${DOCUMENT} document)
string(FIND "${document}" "${begin_marker}\n" begin)
string(FIND "${document}" "\n${end_marker}" end)
if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
    message(FATAL_ERROR "${DOCUMENT} has no lines\n  ${begin_marker}\nand\n  ${end_marker}\n"
                        "around its window-fit table")
endif()
string(LENGTH "${begin_marker}\n" marker_length)
math(EXPR from "${begin} + ${marker_length}")
math(EXPR length "${end} - ${from}")
string(SUBSTRING "${document}" ${from} ${length} quoted)

if(CHECK)
    if(NOT quoted STREQUAL table)
        message(FATAL_ERROR "The window-fit table in ${DOCUMENT} is not that of ${TABLE}.\n"
                            "The document has:\n${quoted}\n${TABLE} makes:\n${table}\n"
                            "Write it into the document with\n"
                            "  cmake -DDOCUMENT=${DOCUMENT} -P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
    message(STATUS "The window-fit table in ${DOCUMENT} is that of ${TABLE}.")
    return()
endif()
string(SUBSTRING "${document}" 0 ${from} before)
string(SUBSTRING "${document}" ${end} -1 after)
file(WRITE ${DOCUMENT} "${before}${table}${after}")
