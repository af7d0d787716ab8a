# One warnings target that every Marovin target links, so the whole project is held to the same
# flags. -Wconversion stays on: answer texts and stored records depend on the width of every
# integer and float, and a silent narrowing is exactly the fault we want to hear about.
add_library(marovin_warnings INTERFACE)
target_compile_options(marovin_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual)

# Sanitizers for the core build (see the "asan" preset).
option(MAROVIN_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
if(MAROVIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build instruments every library for coverage; the fuzz targets link the fuzzer.
if(MAROVIN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
