# One warnings target that every Marovin target links, so the whole project is held to the same
# flags. -Wconversion stays on: answer texts and stored records depend on the width of every
# integer and float, and a silent narrowing is exactly the fault we want to hear about.
# -Wmissing-declarations finds a function with external linkage that no header declares: a file's
# helper left outside its own namespace, which the other files of its unity batch could reach or
# clash with. It says nothing of an inline, constexpr or template function, which the namespace
# check (tests/tools/own-namespaces_test.pl) finds instead.
set(MAROVIN_WARNING_FLAGS
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wmissing-declarations)
add_library(marovin_warnings INTERFACE)
target_compile_options(marovin_warnings INTERFACE ${MAROVIN_WARNING_FLAGS})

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
