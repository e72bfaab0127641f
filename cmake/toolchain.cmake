# Compiler, flags, compile cache and precompiled headers.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Build with clang 16 or later (./dev does). GCC 12 destroys a capturing lambda twice when it "
                        "is a temporary inside co_await.")
endif()

set(ZIB_FLAGS -O2 CACHE STRING "Optimisation and sanitizer flags, set by the preset")

# No contraction: the game's single-precision results must not depend on the processor.
set(language_flags -std=c++20 -pthread -fPIE -ffp-contract=off ${ZIB_FLAGS}
    -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_EXPLICIT_CTOR -DGLM_FORCE_XYZW_ONLY)
add_compile_options(${language_flags} -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -fdebug-compilation-dir=.
                    -Wall -Wextra -Wsuggest-override -Wno-missing-field-initializers -Werror)
add_link_options(-pthread -pie -fuse-ld=mold ${ZIB_FLAGS})
include_directories(${PROJECT_SOURCE_DIR}/src)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# With paths relative to the checkout, every checkout on the machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiles cmake/<name>.h and puts the result's path in <result>. A precompiled header records where it was made, so
# one inside the checkout would defeat the shared cache. It lives in the user's cache folder, named after its content.
function(zib_precompile name result)
    set(header ${PROJECT_SOURCE_DIR}/cmake/${name}.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    set(compile ${CMAKE_CXX_COMPILER} ${language_flags} -x c++-header)
    file(READ ${PROJECT_SOURCE_DIR}/cmake/standard.h text)
    if(NOT name STREQUAL "standard")
        file(READ ${header} more)
        string(APPEND text "${more}")
    endif()
    set(draft ${PROJECT_BINARY_DIR}/${name}.h)
    file(WRITE ${draft} "${text}")
    execute_process(COMMAND ${compile} -E -P ${draft} OUTPUT_VARIABLE expanded COMMAND_ERROR_IS_FATAL ANY)
    string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${compile} ${expanded}")

    set(cache "$ENV{XDG_CACHE_HOME}")
    if(NOT cache)
        set(cache "$ENV{HOME}/.cache")
    endif()
    set(stem ${cache}/zib/${name}-${key})
    file(LOCK ${stem}.lock GUARD FUNCTION)
    if(NOT EXISTS ${stem}.pch)
        file(WRITE ${stem}.h "${text}")
        execute_process(COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp ${stem}.h
                        -o ${stem}.pch COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${stem}.pch)
    set(${result} ${stem}.pch PARENT_SCOPE)
endfunction()

zib_precompile(standard ZIB_STANDARD_PCH)
zib_precompile(testing ZIB_TESTING_PCH)
