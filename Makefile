PACKAGES := build-essential ccache clang-format cmake mold ninja-build pkg-config fonts-quicksand fonts-wqy-microhei \
	libbenchmark-dev libbox2d-dev libcairo2-dev libcpp-httplib-dev libcurl4-openssl-dev libegl-dev \
	libegl-mesa0 libfmt-dev libfreetype-dev libgl1-mesa-dri libgles-dev libgmock-dev libgtest-dev \
	libopenal-dev libpugixml-dev librsvg2-dev libsdl2-dev libsndfile1-dev libspng-dev libssl-dev \
	libzip-dev nlohmann-json3-dev zlib1g-dev ca-certificates
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
SOURCES = $(shell find src tools tests bench fuzz -name '*.cpp' -o -name '*.h')
JOBS := $(shell nproc)
FUZZ_PACKAGES := clang-16 libclang-rt-16-dev llvm-16
FUZZERS := $(basename $(notdir $(wildcard fuzz/targets/*.cpp)))
FUZZ_SECONDS := 600
SEEDS := $(shell seq 100)
PRESET := sanitize

.PHONY: all run test sanitize bench monkey monkey-build fuzz fuzzers format format-check tidy packages

all: packages
	cmake --preset release
	cmake --build --preset release

run: all
	build/release/bin/tolvo

test: all
	ctest --preset release -j $(JOBS)

sanitize: all
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)

bench: all
	cmake --build --preset release --target tolvo-bench
	build/release/bin/tolvo-bench

monkey: $(SEEDS:%=monkey-seed-%)

monkey-seed-%: monkey-build
	MONKEY_SEED=$* build/$(PRESET)/bin/journeys_tests --gtest_brief=1 --gtest_filter='MonkeyTest.*'

monkey-build: all
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target journeys_tests

fuzz: $(FUZZERS:%=fuzz-%)

# The console is closed, since a damaged file makes many lines there. Leaks are looked for once, at the end.
fuzz-%: fuzzers
	mkdir -p build/fuzz/runs/$*
	cd build/fuzz/runs/$* && ../../bin/fuzz-$* corpus -max_total_time=$(FUZZ_SECONDS) -timeout=20 -max_len=32768 \
		-close_fd_mask=3 -detect_leaks=0 -print_funcs=0 -print_final_stats=1

fuzzers: all
	$(MAKE) packages PACKAGES="$(FUZZ_PACKAGES)"
	cmake --preset fuzz
	cmake --build --preset fuzz

format: packages
	@clang-format -i $(SOURCES)

format-check: packages
	@clang-format --dry-run --Werror $(SOURCES)

# Slow, so no part of CI. `make tidy ONLY=src/car` checks a part. The warning options are GCC's, not clang's.
tidy: packages
	$(MAKE) packages PACKAGES=clang-tidy-14
	cmake --preset release
	run-clang-tidy-14 -quiet -j $(JOBS) -p build/release -extra-arg=-w '^$(CURDIR)/$(or $(ONLY),(src|tools)/)'

packages:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	[ -z "$$missing" ] || { $(SUDO) apt-get update && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; }
