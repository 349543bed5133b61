PACKAGES := build-essential ccache clang-format cmake mold ninja-build pkg-config fonts-quicksand \
	libbenchmark-dev libbox2d-dev libcairo2-dev libcpp-httplib-dev libcurl4-openssl-dev libegl-dev \
	libegl-mesa0 libfmt-dev libfreetype-dev libgl1-mesa-dri libgles-dev libgmock-dev libgtest-dev \
	libopenal-dev libpugixml-dev librsvg2-dev libsdl2-dev libsndfile1-dev libspng-dev libssl-dev \
	libzip-dev nlohmann-json3-dev zlib1g-dev ca-certificates
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')
JOBS := $(shell nproc)

.PHONY: all run test sanitize bench format format-check packages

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

format: packages
	@clang-format -i $(SOURCES)

format-check: packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	[ -z "$$missing" ] || { $(SUDO) apt-get update && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; }
