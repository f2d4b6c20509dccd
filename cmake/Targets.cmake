# Parsing the standard library is most of what a small source file costs, so it is precompiled once for all
# sources, and once more with GoogleTest for all tests. The JSON header stays out: precompiled, it adds a
# second to every file, also to the many that do not use it.
set(common_headers
    <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/core.h>)

function(fizoglub_precompile target)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} PRIVATE ${common_headers} ${ARGN})
endfunction()

fizoglub_precompile(source_headers)

# Replaces a list of sources below the present folder by a few files that each include a run of neighbours.
# Neighbours instantiate the same templates, so this builds about four times faster. CMake's own unity build
# writes absolute paths, which would keep two checkouts from sharing a compiler cache.
function(fizoglub_batch list_name)
    foreach(source IN LISTS ${list_name})
        cmake_path(RELATIVE_PATH source)
        cmake_path(GET source PARENT_PATH folder)
        list(LENGTH includes size)
        if(size EQUAL 0 OR size EQUAL 12 OR (size GREATER 5 AND NOT folder STREQUAL previous_folder))
            string(MAKE_C_IDENTIFIER ${source} name)
            set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/${name}.cpp)
            list(APPEND batches ${batch})
            set(includes "")
        endif()
        list(APPEND includes "#include \"${source}\"\n")
        string(JOIN "" content_${name} ${includes})
        set(previous_folder ${folder})
    endforeach()
    foreach(batch IN LISTS batches)
        cmake_path(GET batch STEM name)
        file(CONFIGURE OUTPUT ${batch} CONTENT "${content_${name}}" @ONLY)
    endforeach()
    set(${list_name} ${batches} PARENT_SCOPE)
endfunction()

# fizoglub_library(<folder> [FLAT] [PUBLIC <target>...] [PRIVATE <target>...])
#
# Makes one static library of the sources in a folder of src/, named after it: "engine/display" becomes
# engine_display. FLAT leaves the subfolders out. A main.cpp is never part of a library.
function(fizoglub_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG FLAT "" "PUBLIC;PRIVATE")
    string(REPLACE "/" "_" target ${folder})
    if(ARG_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(FIZOGLUB_BATCH)
        fizoglub_batch(sources)
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM source_headers)
endfunction()
