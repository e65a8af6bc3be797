# The program is a stack of floors. Each is a library that links only floors below it.

include(GoogleTest)

add_custom_target(check_includes COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes)

set(FUVO_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <set> <span> <stdexcept> <string>
    <string_view> <unordered_map> <variant> <vector>)

# Holds one precompiled header that other targets reuse.
function(fuvo_precompile name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

fuvo_precompile(standard_headers ${FUVO_STANDARD_HEADERS})
fuvo_precompile(test_headers ${FUVO_STANDARD_HEADERS} <gmock/gmock.h> <gtest/gtest.h> <nlohmann/json.hpp>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

# Sets `result` to the sources in the given files and folders, less those that match `except`.
function(fuvo_find_sources result except)
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    foreach(place IN LISTS ARGN)
        if(place MATCHES "\\.cpp$")
            file(GLOB found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${place})
        else()
            file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${place}/*.cpp)
        endif()
        if(except)
            list(FILTER found EXCLUDE REGEX ${except})
        endif()
        list(APPEND sources ${found})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# fuvo_floor(name SOURCES places... [EXCEPT regex] [ON floors...] [USES libraries...] [HEADERS precompiled])
function(fuvo_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "EXCEPT;HEADERS" "SOURCES;ON;USES")
    fuvo_find_sources(sources "${floor_EXCEPT}" ${floor_SOURCES})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${floor_ON} PRIVATE ${floor_USES})
    if(NOT floor_HEADERS)
        set(floor_HEADERS standard_headers)
    endif()
    if(NOT floor_HEADERS STREQUAL "none")
        target_precompile_headers(${name} REUSE_FROM ${floor_HEADERS})
    endif()
endfunction()

# fuvo_program(name SOURCES places... [EXCEPT regex] ON floors...)
function(fuvo_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "EXCEPT" "SOURCES;ON")
    fuvo_find_sources(sources "${program_EXCEPT}" ${program_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${program_ON})
    add_dependencies(${name} resources check_includes)
endfunction()

# fuvo_tests(name SOURCES places... [EXCEPT regex] ON floors... [PROPERTIES test-properties...] [RUNNER script])
# Each test is a ctest test of its own, unless a runner must prepare the surroundings for the whole program.
function(fuvo_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 tests "" "EXCEPT;RUNNER" "SOURCES;ON;PROPERTIES")
    fuvo_program(${name} SOURCES ${tests_SOURCES} EXCEPT "${tests_EXCEPT}"
                 ON ${tests_ON} nlohmann_json::nlohmann_json GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM test_headers)
    if(tests_RUNNER)
        add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/${tests_RUNNER} $<TARGET_FILE:${name}>)
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             PROPERTIES ${tests_PROPERTIES})
    endif()
endfunction()
