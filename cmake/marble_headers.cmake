# Which headers of a folder the rest of the tree may include, and how an include names them.
#
# Every include says the folder it reaches into ("rules/board.h"). A folder's public headers are
# linked into build/include/<folder>/public/<folder>/, the include path that its libraries hand
# to whoever links them; its other headers go to build/include/<folder>/private/<folder>/, which
# only the folder's own targets see. So reaching into another folder's internals fails to build,
# and a folder's public headers are visible only to code that links one of its libraries.

# Links `headers` (names in the current folder) into `root`/<folder>/, dropping stale links first.
function(marble_link_headers root)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${ARGN})
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
            message(FATAL_ERROR "${folder}: no header ${header}")
        endif()
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
endfunction()

# Call at the end of a folder's CMakeLists, after its targets: the arguments are the headers the
# folder shows to others; every other header of the folder stays private to the folder's targets.
function(marble_headers)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(public_root ${PROJECT_BINARY_DIR}/include/${folder}/public)
    set(private_root ${PROJECT_BINARY_DIR}/include/${folder}/private)
    file(GLOB all_headers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(private_headers ${all_headers})
    if(ARGN)
        list(REMOVE_ITEM private_headers ${ARGN})
    endif()
    marble_link_headers(${public_root} ${ARGN})
    marble_link_headers(${private_root} ${private_headers})

    get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY")
            target_include_directories(${target} INTERFACE ${public_root})
        elseif(type MATCHES "LIBRARY$")
            target_include_directories(${target} PUBLIC ${public_root} PRIVATE ${private_root})
        elseif(type STREQUAL "EXECUTABLE")
            target_include_directories(${target} PRIVATE ${public_root} ${private_root})
        endif()
    endforeach()
endfunction()

# For a target outside `folder` that compiles the folder's own sources (the fuzzer does).
function(marble_reach_into target folder)
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/include/${folder}/public
                                                 ${PROJECT_BINARY_DIR}/include/${folder}/private)
endfunction()
