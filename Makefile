# `make run` and `make test` do everything on a fresh Debian machine: install what is missing,
# configure, build, then start Marovin or run every test.
.PHONY: all deps build build-asan run test test-asan bench fuzz format format-check clean

JOBS ?= $(shell nproc)
# WERROR=ON turns every warning into an error; CI builds so, to keep the build free of warnings.
WERROR ?= OFF
CONFIGURE = -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)

all: build

deps:
	@tools/install-deps.sh

build: deps
	@[ -f build/build.ninja ] || cmake --preset default $(CONFIGURE)
	cmake --build --preset default -j $(JOBS)

build-asan: deps
	@[ -f build-asan/build.ninja ] || cmake --preset asan $(CONFIGURE)
	cmake --build --preset asan -j $(JOBS)

run: build
	./build/app/marovin

# The sanitizer run of the core comes first so that ctest's summary of the full suite is the
# last thing printed.
test: test-asan build
	@if command -v node >/dev/null; then tools/render-formulas.sh --check; fi
	ctest --preset default

test-asan: build-asan
	ctest --preset asan

bench: build
	./build/bench/marovin_bench

# A short libFuzzer run over problem-file reading (clang; FUZZ_SECONDS to change its length).
FUZZ_SECONDS ?= 60
fuzz:
	@tools/install-deps.sh --fuzz
	@[ -f build-fuzz/build.ninja ] || cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build-fuzz/corpus && cp -n tests/data/fuzz/*.zav build-fuzz/corpus/
	cd build-fuzz && ./tests/marovin_problem_file_fuzz -max_total_time=$(FUZZ_SECONDS) \
		-timeout=5 corpus

# Every C++ source of the project; a copy without git (as CI makes) is searched, build folders
# left out.
SOURCES = $(shell git ls-files '*.h' '*.cpp' 2>/dev/null || find . -type d \( -name 'build*' \
	-o -name node_modules -o -name .git \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) \
	-print)

format:
	clang-format -i $(SOURCES)

# Fails on the first file that `make format` would change.
format-check:
	@echo "clang-format: checking $(words $(SOURCES)) files"
	@[ -n "$(strip $(SOURCES))" ] && clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build build-asan build-fuzz
