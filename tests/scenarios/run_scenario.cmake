# Runs one replay script in an empty folder and compares what it prints (and leaves) with the
# files beside it: NAME.expected (standard output), NAME.stderr (an error run: exit status 2),
# NAME.FILE (the record file it must leave).
get_filename_component(name "${SCRIPT}" NAME_WE)
get_filename_component(dir "${SCRIPT}" DIRECTORY)
set(work "${WORK_ROOT}/${name}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
execute_process(COMMAND "${REPLAY}" INPUT_FILE "${SCRIPT}" WORKING_DIRECTORY "${work}"
                OUTPUT_FILE "${work}/stdout" ERROR_FILE "${work}/stderr" RESULT_VARIABLE status)

set(want_status 0)
if(EXISTS "${dir}/${name}.stderr")
    set(want_status 2)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${dir}/${name}.stderr" "${work}/stderr"
                    RESULT_VARIABLE differs)
    if(differs)
        file(READ "${work}/stderr" got)
        message(FATAL_ERROR "standard error differs:\n${got}")
    endif()
endif()
if(NOT status EQUAL want_status)
    file(READ "${work}/stderr" got)
    message(FATAL_ERROR "exit status ${status}, want ${want_status}:\n${got}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${dir}/${name}.expected" "${work}/stdout"
                RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "standard output differs from ${name}.expected; see ${work}/stdout")
endif()
if(EXISTS "${dir}/${name}.FILE")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${dir}/${name}.FILE" "${work}/FILE"
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "the record file differs from ${name}.FILE")
    endif()
endif()
