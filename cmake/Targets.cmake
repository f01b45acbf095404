# What the project's targets have in common.

set(QUORLITH_STANDARD_HEADERS
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <ranges> <span> <string> <string_view>
    <unordered_map> <unordered_set> <utility> <vector>)

# Adds every source file in and below a folder to a target.
function(quorlith_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

function(quorlith_shared_library target)
    target_compile_definitions(${target} PRIVATE VEK_FRAMEWORK="${target}")
    target_precompile_headers(${target} PRIVATE ${QUORLITH_STANDARD_HEADERS})
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
endfunction()

# Links a library that is wanted for what it registers at load, though the program may name none of its symbols.
function(quorlith_load target)
    target_link_options(${target} PRIVATE LINKER:--no-as-needed)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# The platform looks for catalogs and icons in share/vek/*, beside the folder it was loaded from.
function(quorlith_resources name folder)
    # The link is relative, so that the build tree names no folder of the checkout.
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/vek)
    file(RELATIVE_PATH target ${PROJECT_BINARY_DIR}/share/vek ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(CREATE_LINK ${target} ${PROJECT_BINARY_DIR}/share/vek/${name} SYMBOLIC)
endfunction()
