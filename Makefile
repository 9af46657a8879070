# A thin wrapper over CMake for newcomers: `make run` and `make test` install what is missing,
# build, and run. Everything real lives in the CMake files.
# npm, for the word lists' data package: Debian's, unless a Node.js that carries one is installed.
NPM := $(if $(shell command -v npm),,nodejs npm)
# The word lists' Wiktionary: FreeDict's dictionaries into Russian drawn from it
# (wordlists/recipe/inputs.py names their files).
WIKTIONARY_PACKAGES := $(foreach language,deu ell fra ita nld pol swe,dict-freedict-$(language)-rus)
# an: Debian's anagram finder, the reference of the anagram test (tests/cli/an_reference_test.cpp).
# xvfb, xdotool and xclip: the install check drives the installed window on a virtual display.
PACKAGES := cmake ninja-build g++ pkgconf clang-format clang libclang-rt-14-dev libgtest-dev libbenchmark-dev libcli11-dev \
            qt6-base-dev fonts-dejavu-core \
            python3 scowl hunspell-ru lttoolbox apertium-rus-ukr mueller7-dict mythes-ru \
            $(WIKTIONARY_PACKAGES) tesseract-ocr tesseract-ocr-rus wordnet-base libqt6svg6 \
            desktop-file-utils appstream man-db shellcheck an xvfb xauth xdotool xclip $(NPM)
BENCH_PACKAGES := time gnuplot-nox
# dpkg-buildpackage wants build-essential; debhelper builds the package; lintian, blhc and
# autopkgtest check it.
PACKAGE_PACKAGES := build-essential dpkg-dev debhelper lintian blhc autopkgtest
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix wine64 googletest groff-base
# The window on Windows: Qt built from Debian's source, which dpkg-dev unpacks; its icon drawn
# from the SVGs; the installer made by wixl; the checks' virtual display, mouse, clipboard and
# screenshots, Wine's own fonts (the form's MS Sans Serif among them) and a Russian locale for
# Wine to run in, as a Russian player's Windows does.
WINDOW_PACKAGES := dpkg-dev perl librsvg2-bin icoutils wixl imagemagick \
                   unzip fonts-wine locales
WINE_LOCALE := ru_RU.UTF-8
# Qt for MinGW is built once into this folder, outside the source tree, by this many jobs.
QT_MINGW_CACHE ?= $(HOME)/.cache/wordfinder-qt-mingw
QT_MINGW_JOBS ?= 2
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: deps bench-deps package-deps windows-deps window-deps install-missing build test windows-test \
        window-test run bench source-package package autopkgtest windows-cli windows format clean \
        clean-qt

# Installs the Debian packages that `dpkg -s` does not find, updating the package index once.
# The build installs the npm packages wordlists/package-lock.json pins.
deps:
	@$(MAKE) --no-print-directory install-missing NEEDED="$(PACKAGES)"

bench-deps:
	@$(MAKE) --no-print-directory install-missing NEEDED="$(PACKAGES) $(BENCH_PACKAGES)"

package-deps:
	@$(MAKE) --no-print-directory install-missing NEEDED="$(PACKAGES) $(PACKAGE_PACKAGES)"

windows-deps:
	@$(MAKE) --no-print-directory install-missing NEEDED="$(PACKAGES) $(WINDOWS_PACKAGES)"

window-deps:
	@$(MAKE) --no-print-directory install-missing NEEDED="$(PACKAGES) $(WINDOWS_PACKAGES) $(WINDOW_PACKAGES)"
	@locale -a | grep -qix "$$(echo $(WINE_LOCALE) | sed 's/UTF-8/utf8/')" || \
	  $(SUDO) localedef -i $(basename $(WINE_LOCALE)) -f UTF-8 $(WINE_LOCALE)

install-missing:
	@missing=""; for p in $(NEEDED); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake --preset dev
	cmake --build --preset dev

# The whole suite, then again under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# fuzzers for a short while each, then the Windows build's tests under Wine.
test: build
	ctest --preset dev
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz
	@$(MAKE) --no-print-directory windows-test

# The search, wordfind and their tests cross-built for Windows (build-windows/) and run under
# Wine, with the lists the Linux build made. Where `make windows` has built Qt, the window too:
# its tests, the zip and the installer, checked on a virtual display.
windows-test: build windows-deps
	@if qt=$$(packaging/windows/build_qt.sh --built "$(QT_MINGW_CACHE)"); then \
	  $(MAKE) --no-print-directory window-test QT_PREFIX="$$qt"; \
	else \
	  echo "The window's Windows checks are skipped: $(QT_MINGW_CACHE) holds no finished Qt build (make windows makes one)."; \
	  cmake --preset windows -DWORDFINDER_QT_PREFIX= && \
	  cmake --build --preset windows && \
	  ctest --preset windows -LE window; \
	fi

window-test: window-deps
	cmake --preset windows -DWORDFINDER_QT_PREFIX="$(QT_PREFIX)"
	cmake --build --preset windows
	xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset windows

# Only what the window needs: the program and the word lists. Tests wait for `make test`.
run: deps
	cmake --preset dev
	cmake --build --preset dev --target wordfinder wordlists
	cd build && ./wordfinder

bench: bench-deps
	cmake --preset dev
	cmake --build --preset dev
	build/bench/search_bench
	bench/compare.sh
	bench/anagrams.sh

# build-package/: the Debian source package of HEAD (.dsc, the tree's and the npm data's orig
# tarballs, the debian tarball) and the source unpacked, debian/changelog's version.
source-package: package-deps
	packaging/source_package.sh build-package

# build-package/wordfinder_*.deb, built from that source package as a distribution builds it (no
# network) and checked with lintian and blhc; `sudo apt install ./build-package/wordfinder_*.deb`.
package: source-package
	packaging/build_package.sh build-package

# The package's own tests (debian/tests) against the .deb, which they install on this machine.
autopkgtest: package
	autopkgtest build-package/wordfinder_*.deb build-package/wordfinder-*/ -- null

# build-windows/wordfind-windows.zip: wordfind.exe, the lists, the man page as text.
windows-cli: build windows-deps
	cmake --preset windows
	cmake --build --preset windows --target windows_cli

# The window for Windows: Qt built for MinGW from Debian's qt6-base source, once, into
# QT_MINGW_CACHE (long: about an hour on two cores), then everything `make windows-test` builds
# and checks, the window's zip and installer among them.
windows: build window-deps
	qt=$$(packaging/windows/build_qt.sh "$(QT_MINGW_CACHE)" $(QT_MINGW_JOBS)) && \
	  $(MAKE) --no-print-directory window-test QT_PREFIX="$$qt"

# Lays the sources out as .clang-format says; the clang_format test checks it.
format: deps
	cmake --preset dev
	cmake --build --preset dev --target format

clean:
	rm -rf build build-asan build-fuzz build-package build-windows

# Qt for Windows, which `make clean` keeps: building it again takes an hour.
clean-qt:
	rm -rf "$(QT_MINGW_CACHE)"
