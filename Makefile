# Front doors: `make run` builds the game alone and starts it, `make test` builds and runs every
# check. Each installs what it needs when run as root, and builds in a folder of its own, so going
# from one to the other rebuilds nothing the other built.
BUILD      ?= build
PLAY_BUILD ?= build-play
DEB_OUT    ?= build-deb
ASAN_BUILD ?= build-asan
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60

FUZZ_BUILD ?= build-fuzz
# Our own checks (make test, make sanitize, CI) stop at a warning; a player's build does not.
WERROR     ?= ON

# What a player needs to build and play: a compiler, CMake, Qt 6 Widgets, the fonts the window
# names, the XCB headers (the window's skip-taskbar state on X11), and on a Wayland session Qt's
# Wayland platform (without it the game runs on Xwayland).
PLAYER_PACKAGES := g++ cmake make pkgconf qt6-base-dev libxcb1-dev fonts-liberation \
                   $(if $(WAYLAND_DISPLAY),qt6-wayland)
# The developers' set adds the tools of the checks. weston and qt6-wayland: the Wayland
# end-to-end test; openbox and x11-utils (xprop): the one under an X11 window manager; util-linux
# (prlimit): the runs under a file-size limit; libxcb-damage0-dev: the first-frame timer of the
# start-up benchmark and the screenshot check; x11-xserver-utils (xmodmap): keys of their own for
# the Cyrillic name the end-to-end test types; xwayland: the desktop test under weston's Xwayland;
# at-spi2-core, dbus and python3-pyatspi: the screen-reader test's private session; debhelper,
# lintian: the Debian package; debootstrap and autopkgtest: its clean-chroot build and its
# autopkgtest; imagemagick (import): the screenshot of the installed game in `make deb-check`;
# git: the format check lists the files git tracks. The compiler of the fuzzer and of
# the clang build, its runtime (libFuzzer) and clang-format are the release's own, by the
# unversioned names every Debian release has: clang 14, 19 or 21.
PACKAGES := $(PLAYER_PACKAGES) libgtest-dev libbenchmark-dev git \
            xvfb xauth xdotool x11-utils clang-format clang libclang-rt-dev \
            desktop-file-utils appstream weston qt6-wayland openbox util-linux libxcb-damage0-dev \
            x11-xserver-utils xwayland at-spi2-core dbus python3-pyatspi \
            debhelper lintian debootstrap autopkgtest imagemagick

.PHONY: deps deps-play play-build configure build run test format-check sanitize fuzz \
        release-builds bench install deb deb-check deb-source chroot-deb autopkgtest piuparts \
        chroot-test soak clean orca-speech orca-session

# The release's clang (clang 14 on Debian 12, 19 on 13, 21 on unstable), found on the PATH.
CLANGXX ?= clang++

# Installs (as root) or names (as another user, then stops) the packages of $(1) not installed.
# apt-get waits up to APT_LOCK_WAIT seconds for a lock another apt or dpkg holds.
APT_LOCK_WAIT ?= 300
define install_missing
	@APT_LOCK_WAIT=$(APT_LOCK_WAIT) sh packaging/install-missing.sh $(1)
endef

deps-play:
	$(call install_missing,$(PLAYER_PACKAGES))

deps:
	$(call install_missing,$(PACKAGES))

# The game alone, as a player builds it: no test, no tool, warnings don't stop it.
play-build: deps-play
	cmake -S . -B $(PLAY_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	  -DBUILD_TESTING=OFF -DMARBLE_WERROR=OFF
	cmake --build $(PLAY_BUILD) -j $(JOBS) --target marble-path

run: play-build
	./$(PLAY_BUILD)/shell/marble-path

# Everything the checks need, warnings as errors.
configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	  -DMARBLE_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

format-check: deps
	tools/check_format.sh

test: build format-check
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The same tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMARBLE_SANITIZE=ON -DMARBLE_WITH_BENCH=OFF \
	  -DMARBLE_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --output-on-failure -j $(JOBS) -LE e2e

# The game read by Orca itself in the screen-reader test's private AT-SPI session: what Orca says
# comes from its debug log (no sound device needed), step by step in $(BUILD)/orca/speech.txt.
# Not part of `make test`: Orca is a large install, and one run takes about a minute.
orca-speech: build
	$(call install_missing,orca)
	bash tests/e2e/orca_speech.sh $(BUILD)/shell/marble-path $(BUILD)/orca

# A blind player's session read by Orca, on a bare X server and under openbox: each step with what
# Orca said and how long after the step, in $(BUILD)/orca-session/{bare,openbox}/session.txt.
orca-session: build
	$(call install_missing,orca)
	bash tests/e2e/orca_session.sh $(BUILD)/shell/marble-path $(BUILD)/orca-session/bare bare
	bash tests/e2e/orca_session.sh $(BUILD)/shell/marble-path $(BUILD)/orca-session/openbox openbox

bench: build
	./$(BUILD)/bench/marble-bench

# The fuzzer over the record file and the recording (libFuzzer, clang), for FUZZ_SECONDS, on a
# copy of the seeds, so the inputs it adds never end up among the seeds we keep. Inputs up to
# 1024 bytes: files well past the nine records come up too.
fuzz: deps
	CXX=$(CLANGXX) cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-g -O1" \
	  -DMARBLE_FUZZ=ON -DMARBLE_WERROR=ON -DBUILD_TESTING=OFF -DMARBLE_WITH_QT=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target leaders_fuzz
	rm -rf $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/artifacts
	cp -r tests/fuzz/seeds $(FUZZ_BUILD)/corpus
	mkdir -p $(FUZZ_BUILD)/artifacts
	@status=0; \
	$(FUZZ_BUILD)/tests/fuzz/leaders_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  -max_len=1024 -artifact_prefix=$(FUZZ_BUILD)/artifacts/ $(FUZZ_BUILD)/corpus \
	  2>$(FUZZ_BUILD)/fuzz.log || status=$$?; \
	grep -E '^#[0-9]+[[:space:]]+DONE' $(FUZZ_BUILD)/fuzz.log || tail -n 20 $(FUZZ_BUILD)/fuzz.log; \
	grep -E '^(Done [0-9]+ runs|stat::)' $(FUZZ_BUILD)/fuzz.log || true; \
	echo "corpus files: $$(find $(FUZZ_BUILD)/corpus -type f | wc -l)"; \
	echo "crashes: $$(find $(FUZZ_BUILD)/artifacts -type f | wc -l) (in $(FUZZ_BUILD)/artifacts)"; \
	echo "log: $(FUZZ_BUILD)/fuzz.log"; \
	exit $$status

# Release builds with both compilers, as CI makes them: the build alone, no tests run.
release-builds: deps
	cmake -S . -B build-release-gcc -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
	  -DMARBLE_WERROR=ON
	cmake --build build-release-gcc -j $(JOBS)
	cmake -S . -B build-release-clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=$(CLANGXX) \
	  -DMARBLE_WERROR=ON
	cmake --build build-release-clang -j $(JOBS)

# A player's install, from the player's build.
install: play-build
	cmake --install $(PLAY_BUILD)

# The Debian release a package is built for: bookworm, trixie or sid; this machine's unless given.
SUITE ?= $(shell sh packaging/debian-suite.sh)
# The source package for SUITE and what the clean chroot of SUITE built from it.
CHROOT_OUT ?= build-deb-$(SUITE)

# The Debian source package of the last commit and its binary packages, built from a copy of it
# for this machine's release: the .dsc, the orig tarball, the .deb files and the .changes in
# $(DEB_OUT). Installs (as root) what the build needs first.
deb:
	$(call install_missing,dpkg-dev debhelper git xz-utils)
	@APT_LOCK_WAIT=$(APT_LOCK_WAIT) sh packaging/build-deb.sh $(DEB_OUT) $(JOBS)

# The package through lintian, then installed, played, reinstalled, upgraded and purged (root).
deb-check: deb build
	@bash packaging/check-deb.sh $(DEB_OUT) $(BUILD)/tests/e2e/e2e_screen_probe

# The source package alone for SUITE (its changelog's distribution set to it), in $(CHROOT_OUT).
deb-source:
	$(call install_missing,dpkg-dev git xz-utils)
	@sh packaging/build-deb.sh --source $(CHROOT_OUT) $(JOBS) $(SUITE)

# As root: the source package for SUITE built by an unprivileged user in a fresh chroot of SUITE
# that holds only build-essential and the Build-Depends, with the nocheck profile and with the
# tests (CHROOT_JOBS jobs), then that release's lintian on the source and binary packages. The
# base chroots are cached in /var/cache/marble-path-chroot, one per release.
#   make chroot-deb SUITE=trixie
CHROOT_JOBS ?= $(JOBS)
chroot-deb: deb-source
	$(call install_missing,debootstrap)
	@bash packaging/chroot-build.sh $(CHROOT_OUT) $(CHROOT_JOBS) $(SUITE)

# As root: debian/tests against the package `make chroot-deb` built in the chroot of SUITE, in a
# throwaway copy of that release's base chroot.
autopkgtest:
	$(call install_missing,debootstrap autopkgtest)
	@bash packaging/autopkgtest-chroot.sh $(CHROOT_OUT) $(SUITE)

# As root: piuparts (installed with its dependencies, removed, purged, nothing left) on the
# package `make chroot-deb` built, in a minimal chroot of SUITE.
piuparts:
	$(call install_missing,debootstrap piuparts)
	@bash packaging/piuparts-chroot.sh $(CHROOT_OUT) $(SUITE)

# As root: the README's `make test` as root in a fresh chroot of SUITE, end to end tests
# included, on a clone of the last commit (CHROOT_TARGETS="test release-builds" runs those instead).
chroot-test:
	$(call install_missing,debootstrap git)
	@CHROOT_TARGETS="$(CHROOT_TARGETS)" bash packaging/chroot-test.sh $(SUITE) $(CHROOT_JOBS)

clean:
	rm -rf $(BUILD) $(PLAY_BUILD) $(DEB_OUT) build-deb-* $(ASAN_BUILD) $(FUZZ_BUILD) build-release-gcc \
	  build-release-clang
