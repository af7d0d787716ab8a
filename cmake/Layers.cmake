# Each layer's headers are reachable only through its library. A library's include root holds a
# link to its own folder and nothing else, and a target sees the roots of the libraries it links:
# a file can include from its own layer and the layers below it, and an include of a layer its
# library does not link (a higher one) fails to compile. The link lines are the architecture.
#
#   marovin_layer(<target> <folder>)   e.g. marovin_layer(marovin_calc calculator/engine)
function(marovin_layer target folder)
    set(root "${CMAKE_BINARY_DIR}/layers/${target}")
    set(link "${root}/${folder}")
    get_filename_component(parent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT IS_SYMLINK "${link}")
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
