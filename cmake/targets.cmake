# The kinds of target. Each takes its sources from the folder that declares it, sub-folders included.
#
#   USES      the project's own libraries
#   PACKAGES  system libraries, by their pkg-config names

find_package(PkgConfig REQUIRED)
find_package(GTest CONFIG REQUIRED)
include(GoogleTest)

function(_zib_set_up target pch)
    cmake_parse_arguments(arg "" "" "USES;PACKAGES" ${ARGN})
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -include-pch -Xclang ${pch}")
    target_link_libraries(${target} PUBLIC ${arg_USES})
    foreach(package IN LISTS arg_PACKAGES)
        string(MAKE_C_IDENTIFIER ${package} id)
        if(NOT TARGET PkgConfig::${id})
            pkg_check_modules(${id} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
            # Some packages hand on the feature macros of their own build, which clash with the precompiled header.
            list(FILTER ${id}_CFLAGS_OTHER EXCLUDE REGEX "^-D_[A-Z]+_SOURCE")
            set_property(TARGET PkgConfig::${id} PROPERTY INTERFACE_COMPILE_OPTIONS ${${id}_CFLAGS_OTHER})
        endif()
        target_link_libraries(${target} PRIVATE PkgConfig::${id})
    endforeach()
endfunction()

# Compiles the files below the folder's builtin/ into the target; see platform/base/builtin.h.
function(_zib_embed target)
    set(root ${CMAKE_CURRENT_SOURCE_DIR}/builtin)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*)
    if(NOT files)
        return()
    endif()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/builtin_files.cpp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/embed.cmake)
    add_custom_command(OUTPUT ${source} DEPENDS ${files} ${script} VERBATIM
                       COMMAND ${CMAKE_COMMAND} -DROOT=${root} "-DFILES=${files}" -DOUT=${source} -P ${script})
    target_sources(${target} PRIVATE ${source})
endfunction()

# Classes register themselves from their own source files, so a program links every object file of the libraries it
# uses, whether or not it names anything in them.
function(_zib_library name pch)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} OBJECT ${sources})
    target_sources(${name} INTERFACE "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>")
    _zib_set_up(${name} ${pch} ${ARGN})
    _zib_embed(${name})
endfunction()

function(_zib_executable name pch)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    _zib_set_up(${name} ${pch} ${ARGN})
    _zib_embed(${name})
endfunction()

function(zib_library name)
    _zib_library(${name} ${ZIB_STANDARD_PCH} ${ARGN})
endfunction()

function(zib_program name)
    _zib_executable(${name} ${ZIB_STANDARD_PCH} ${ARGN})
endfunction()

# Shared fixtures, included as "support/...".
function(zib_test_library name)
    _zib_library(${name} ${ZIB_TESTING_PCH} ${ARGN})
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
endfunction()

add_custom_target(tests)
add_custom_target(threaded_tests)
add_custom_target(benchmarks)

# The program test_<name>. THREADED ones also run under the thread sanitizer.
function(zib_tests name)
    cmake_parse_arguments(arg "THREADED" "" "" ${ARGN})
    _zib_executable(test_${name} ${ZIB_TESTING_PCH} ${arg_UNPARSED_ARGUMENTS})
    set_target_properties(test_${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    target_link_libraries(test_${name} PRIVATE support_engine support_main)
    add_dependencies(tests test_${name})
    set(label plain)
    if(arg_THREADED)
        add_dependencies(threaded_tests test_${name})
        set(label threaded)
    endif()
    gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 300 LABELS ${label})
endfunction()

# The program bench_<name>.
function(zib_benchmarks name)
    _zib_executable(bench_${name} ${ZIB_TESTING_PCH} ${ARGN})
    set_target_properties(bench_${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    target_link_libraries(bench_${name} PRIVATE support_engine support_bench)
    add_dependencies(benchmarks bench_${name})
endfunction()
