# vinka_library(<target> [USES targets...] [SOURCES files...])
#
# A library of the sources in the current folder. Its headers are reached through a link that only
# its users get on their include path, so an include that runs upwards or sideways does not compile.
function(vinka_library target)
    cmake_parse_arguments(ARG "" "" "USES;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS *.cpp)
        list(FILTER ARG_SOURCES EXCLUDE REGEX "/main\\.cpp$")
    endif()
    add_library(${target} STATIC ${ARG_SOURCES})

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(includes ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${includes}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${includes}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${includes})
    target_link_libraries(${target} PUBLIC ${ARG_USES})
endfunction()

# vinka_tests(<name> [USES targets...])
#
# One GoogleTest program of the *_test.cpp files in the current folder. A test that waits for ever
# fails after 20 minutes rather than stalling the run.
function(vinka_tests name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *_test.cpp)
    add_executable(${name}-test ${sources})
    set_target_properties(${name}-test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    target_link_libraries(${name}-test PRIVATE ${ARG_USES} GTest::gmock_main)
    gtest_discover_tests(${name}-test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 1200)
endfunction()

# vinka_must_not_build(<target> <source> <case> <test> <words>)
#
# A test that passes when `source`, compiled with `case` defined, fails to build with a message
# that matches `words`: a rule that the compiler itself keeps.
function(vinka_must_not_build target source case test words)
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
    target_link_libraries(${target} PRIVATE kit)
    target_compile_definitions(${target} PRIVATE ${case})
    add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${target})
    set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "${words}")
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(vinka_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# vinka_play_seeds(<script> <count>)
#
# Makes a test of a play script for each seed from 1 to `count`.
function(vinka_play_seeds script count)
    cmake_path(ABSOLUTE_PATH script NORMALIZE)
    set_property(GLOBAL APPEND PROPERTY VINKA_PLAY_SCRIPTS ${script})
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/tests ${script})
    string(REPLACE / . name ${name})
    if(NOT name MATCHES "\\.gpu\\.play$")
        set(no_gpu --no-gpu)
    endif()
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
    foreach(seed RANGE 1 ${count})
        if(count GREATER 1)
            set(suffix .${seed})
        endif()
        add_test(NAME ${name}${suffix} COMMAND vinka-play --seed ${seed} ${no_gpu} ${script}
                 WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
    endforeach()
endfunction()

# vinka_sound_ids(<target> <header> <namespace> <assets folder>)
#
# Writes a header with one constant for each row of that folder's sound table.
function(vinka_sound_ids target header namespace folder)
    set(table ${PROJECT_SOURCE_DIR}/assets/${folder}/sounds.yaml)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(READ ${table} text)
    string(REGEX MATCHALL "\n(SOUND|MUSIC)_[A-Za-z0-9_]+" rows "\n${text}")
    list(TRANSFORM rows REPLACE "\n(.+)" "inline constexpr shell::SoundId \\1{\"\\1\"}@end@\n")
    list(JOIN rows "" constants)
    set(end ";")
    set(generated ${PROJECT_BINARY_DIR}/generated/${target})
    file(CONFIGURE OUTPUT ${generated}/${header} @ONLY CONTENT
"// Made from assets/${folder}/sounds.yaml.
#pragma once
#include \"shell/sound_controller.h\"
namespace ${namespace} {
${constants}}
")
    target_include_directories(${target} PUBLIC ${generated})
endfunction()

# vinka_module(<name> [subfolders...])
#
# The content module in the current folder and those below. <name> is its target, namespace and
# folder in assets/. "<this folder>/sounds.h" names its sounds.
function(vinka_module name)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE below)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp ${below})
    vinka_library(${name} USES kit SOURCES ${sources})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    vinka_sound_ids(${name} ${folder}/sounds.h ${name} ${name})
    set_property(GLOBAL APPEND PROPERTY VINKA_MODULES ${name})
endfunction()
