option(SIDEWAYS_SANITIZE "Build with ASan and UBSan" OFF)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE ${CMAKE_SOURCE_DIR})
# Designated initialisers leave fields at their defaults on purpose, and handles and vectors go by value.
target_compile_options(project_options INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers
                       -Wno-range-loop-construct)
target_compile_definitions(project_options INTERFACE GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
if(SIDEWAYS_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # GCC sees uninitialised values in the standard library's instrumented code.
    target_compile_options(project_options INTERFACE ${sanitizers} -Wno-maybe-uninitialized)
    target_link_options(project_options INTERFACE ${sanitizers})
endif()

function(use_project_settings target)
    target_link_libraries(${target} PUBLIC project_options)
    target_precompile_headers(${target} PRIVATE <algorithm> <chrono> <cmath> <coroutine> <filesystem> <functional> <map>
                              <memory> <optional> <span> <string> <vector> <fmt/core.h> <glm/glm.hpp>)
endfunction()

function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of every source file in the given folders. Components register themselves and nothing refers to a level,
# so it is linked whole.
function(add_part name)
    find_sources(sources ${ARGN})
    add_library(${name} OBJECT ${sources})
    use_project_settings(${name})
endfunction()
