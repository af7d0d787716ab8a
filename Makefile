# `make run` and `make test` do everything on a fresh Debian machine: install what is missing,
# configure, build, then start Marovin or run every test.
.PHONY: all deps build build-asan build-nounity run test test-asan bench fuzz format format-check \
	clean

JOBS ?= $(shell nproc)
# WERROR=ON turns every warning into an error; CI builds so, to keep the build free of warnings.
# A build folder keeps the setting it was configured with until WERROR is given again, so that
# `make run` after `make test WERROR=ON` starts the program built by the test, not a new build.
ifdef WERROR
CONFIGURE = -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
else
CONFIGURE =
endif

# $(call configure,PRESET,FOLDER[,OPTIONS]): configures FOLDER with PRESET when it has no build
# yet or its cache holds another value for one of the options in CONFIGURE or OPTIONS, so that
# `make test WERROR=ON` on a folder configured without it builds with warnings as errors after
# all (and back), and a folder an older Makefile configured otherwise is brought up to date.
define configure
	@stale=$$([ -f $(2)/build.ninja ] || echo new); \
	for option in $(CONFIGURE) $(3); do \
		name=$${option#-D}; value=$${name#*=}; name=$${name%%=*}; \
		grep -q -i -x "$$name:[a-z]*=$$value" $(2)/CMakeCache.txt 2>/dev/null || stale=yes; \
	done; \
	[ -z "$$stale" ] || cmake --preset $(1) $(CONFIGURE) $(3)
endef

all: build

deps:
	@tools/install-deps.sh

build: deps
	$(call configure,default,build)
	cmake --build --preset default -j $(JOBS)

# The sanitizer folder once held the core alone: one configured so is configured again.
build-asan: deps
	$(call configure,asan,build-asan,-DMAROVIN_WITH_UI=ON)
	cmake --build --preset asan -j $(JOBS)

# The libraries and the program built file by file (MAROVIN_UNITY=OFF), without optimisation: a
# file that leans on what another file of its unity batch includes or declares fails here. CI
# builds it beside `make test`, so that both ways keep building.
build-nounity: deps
	$(call configure,nounity,build-nounity)
	cmake --build --preset nounity -j $(JOBS)

run: build
	./build/app/marovin

# The sanitizer run (every layer, the sweeps on a sample) comes first so that ctest's summary of
# the full suite is the last thing printed.
test: test-asan build
	@if command -v node >/dev/null; then tools/render-formulas.sh --check; fi
	ctest --preset default -j $(JOBS)

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

bench: build
	./build/bench/marovin_bench

# A short libFuzzer run over problem-file reading (clang; FUZZ_SECONDS to change its length).
FUZZ_SECONDS ?= 60
fuzz:
	@tools/install-deps.sh --fuzz
	@[ -f build-fuzz/build.ninja ] || cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build-fuzz/corpus && cp -n tests/data/fuzz/*.zav tests/data/records/*.zav build-fuzz/corpus/
	cd build-fuzz && ./tests/marovin_problem_file_fuzz -max_total_time=$(FUZZ_SECONDS) \
		-timeout=5 corpus

# Every C++ source of the project: what git tracks and the new files it does not track yet (but
# does not ignore), less those deleted since; a copy without git (as CI makes) is searched, build
# folders left out.
SOURCES = $(wildcard $(shell git ls-files --cached --others --exclude-standard '*.h' '*.cpp' \
	2>/dev/null || find . -type d \( -name 'build*' -o -name node_modules -o -name .git \) -prune \
	-o -type f \( -name '*.h' -o -name '*.cpp' \) -print))

format:
	clang-format -i $(SOURCES)

# Fails on the first file that `make format` would change.
format-check:
	@echo "clang-format: checking $(words $(SOURCES)) files"
	@[ -n "$(strip $(SOURCES))" ] && clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build build-asan build-asan-ui build-fuzz build-nounity
