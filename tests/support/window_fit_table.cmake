# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# read_window_fit_table(<file> <header variable> <rows variable>)
# Reads the window-fit table (window_fit_table.csv): lines starting with "#"
# and empty lines are comments, the first other line is the header, and each
# line after it a row. Sets <header variable> to the header's cells (a list)
# and <rows variable> to the rows, each as its line (cells separated by
# commas). Stops with an error naming the line where a row has another number
# of cells than the header, or a cell holds a ";".
function(read_window_fit_table file header_variable rows_variable)
    file(STRINGS ${file} lines ENCODING UTF-8)
    set(header "")
    set(rows "")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(STRIP "${line}" line)
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        endif()
        if(line MATCHES ";")
            message(FATAL_ERROR "${file}:${number}: a \";\" in the table")
        endif()
        string(REPLACE "," ";" cells "${line}")
        if(NOT header)
            set(header "${cells}")
            list(LENGTH header columns)
            continue()
        endif()
        list(LENGTH cells count)
        if(NOT count EQUAL columns)
            message(FATAL_ERROR
                "${file}:${number}: ${count} cells, where the header has ${columns}")
        endif()
        list(APPEND rows "${line}")
    endforeach()
    if(NOT header OR NOT rows)
        message(FATAL_ERROR "${file}: no header and rows")
    endif()
    set(${header_variable} "${header}" PARENT_SCOPE)
    set(${rows_variable} "${rows}" PARENT_SCOPE)
endfunction()
