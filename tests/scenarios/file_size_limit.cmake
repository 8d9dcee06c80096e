# The replay tool under a file-size limit (RLIMIT_FSIZE, set by prlimit as `ulimit -f` would): a
# limit of LIMIT bytes with no FILE at first cuts the recording, which is undone to the empty file
# the table load made, while the tool plays on to its end; with SEED, a 360-byte table laid down
# first, the rewrite doesn't grow the file and succeeds exactly as without a limit.
# Output goes to pipes here, which no size limit touches.
set(work "${WORK_ROOT}/file_size_limit_${LIMIT}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/limited" "${work}/free")
if(SEED)
    file(COPY_FILE "${SEED}" "${work}/limited/FILE")
    file(COPY_FILE "${SEED}" "${work}/free/FILE")
endif()

execute_process(COMMAND prlimit --fsize=${LIMIT}:${LIMIT} "${REPLAY}" INPUT_FILE "${SCRIPT}"
                WORKING_DIRECTORY "${work}/limited" RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "under a limit of ${LIMIT} bytes the replay ended with \"${status}\":\n${err}")
endif()
file(SIZE "${work}/limited/FILE" size)

if(NOT SEED)
    if(NOT size EQUAL 0)
        message(FATAL_ERROR "under a limit of ${LIMIT} bytes FILE holds ${size} bytes, not 0")
    endif()
    if(NOT err MATCHES "FILE: cannot write: File too large")
        message(FATAL_ERROR "the failed recording went unreported:\n${err}")
    endif()
    if(NOT out MATCHES "\"score\"")
        message(FATAL_ERROR "the replay printed no state after the failed recording:\n${out}")
    endif()
    return()
endif()

execute_process(COMMAND "${REPLAY}" INPUT_FILE "${SCRIPT}" WORKING_DIRECTORY "${work}/free"
                RESULT_VARIABLE free_status OUTPUT_VARIABLE free_out)
if(NOT err STREQUAL "")
    message(FATAL_ERROR "a rewrite within the limit reported a problem:\n${err}")
endif()
if(NOT out STREQUAL free_out)
    message(FATAL_ERROR "under a limit of ${LIMIT} bytes the replay printed other states")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${work}/limited/FILE" "${work}/free/FILE"
                RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "under a limit of ${LIMIT} bytes FILE differs from the rewrite without one")
endif()
