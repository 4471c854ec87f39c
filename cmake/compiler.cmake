set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave fields to their defaults on purpose, and g++ 12 reports overlapping
# copies inside std::string that cannot happen.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -pthread)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
include_directories(${PROJECT_SOURCE_DIR}/src)

set(BRENMOR_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(BRENMOR_SANITIZE)
    add_compile_options(-fsanitize=${BRENMOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${BRENMOR_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Parsing these takes most of a small file's time, so it is done once for all targets.
file(CONFIGURE OUTPUT common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/common_headers.cpp)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <glm/ext/quaternion_float.hpp> <glm/geometric.hpp> <glm/mat4x4.hpp>)

# brenmor_compile(TARGET): what every target of ours is compiled with.
function(brenmor_compile target)
    target_precompile_headers(${target} REUSE_FROM common_headers)
    get_target_property(type ${target} TYPE)
    if(BRENMOR_SANITIZE AND type STREQUAL EXECUTABLE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_setup.cpp)
    endif()
endfunction()
