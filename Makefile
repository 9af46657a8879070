# A thin wrapper over CMake for newcomers: `make run` and `make test` install what is missing,
# build, and run. Everything real lives in the CMake files.
PACKAGES := cmake ninja-build g++ pkgconf clang-format libgtest-dev libbenchmark-dev libcli11-dev \
            qt6-base-dev fonts-dejavu-core wamerican hunspell-ru
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: deps build test run clean

# Installs the Debian packages that `dpkg -s` does not find, updating the package index once.
deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake --preset dev
	cmake --build --preset dev

test: build
	ctest --preset dev

run: build
	cd build && ./wordfinder

clean:
	rm -rf build
