# Builds a header probe's twin, which lacks the probe's one reaching include, then the probe: the
# twin must build and the probe must not. Judged by the exit codes alone, never by the compiler's
# words, which differ between compilers and languages.
#   cmake -DBUILD=<build folder> -DPROBE=<target> -DHEADER=<the include> -P check_probe.cmake
foreach(variable BUILD PROBE HEADER)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "check_probe.cmake needs -D${variable}=...")
    endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${PROBE}_without_it
                RESULT_VARIABLE twin_status OUTPUT_VARIABLE twin_output ERROR_VARIABLE twin_output)
if(NOT twin_status EQUAL 0)
    message(FATAL_ERROR "${PROBE}: even without #include \"${HEADER}\" the probe doesn't build, "
                        "so its failure would prove nothing:\n${twin_output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${PROBE}
                RESULT_VARIABLE probe_status OUTPUT_VARIABLE probe_output
                ERROR_VARIABLE probe_output)
if(probe_status EQUAL 0)
    message(FATAL_ERROR "${PROBE}: #include \"${HEADER}\" builds from outside its folder")
endif()
message(STATUS "${PROBE}: builds without #include \"${HEADER}\", and not with it")
