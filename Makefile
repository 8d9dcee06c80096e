# Front door for players and contributors: `make run` plays, `make test` checks everything.
# Both install the missing Debian packages first when run as root.
BUILD      ?= build
ASAN_BUILD ?= build-asan
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60

FUZZ_BUILD ?= build-fuzz
# Our own checks (make test, make sanitize, CI) stop at a warning; a player's build does not.
WERROR     ?= OFF

# weston and qt6-wayland: the Wayland end-to-end test; openbox and x11-utils (xprop): the one
# under an X11 window manager; util-linux (prlimit): the runs under a file-size limit;
# libxcb-damage0-dev: the first-frame timer of the start-up benchmark and the screenshot check;
# x11-xserver-utils (xmodmap): keys of their own for the Cyrillic name the end-to-end test types.
# libxcb1-dev: the window's skip-taskbar state on X11; xwayland: the desktop test under weston's
# Xwayland; at-spi2-core, dbus and python3-pyatspi: the screen-reader test's private session.
PACKAGES := g++ cmake make pkg-config qt6-base-dev libgtest-dev libbenchmark-dev \
            xvfb xauth xdotool x11-utils fonts-liberation clang-format clang-14 libclang-rt-14-dev \
            desktop-file-utils appstream weston qt6-wayland openbox util-linux libxcb-damage0-dev \
            x11-xserver-utils libxcb1-dev xwayland at-spi2-core dbus python3-pyatspi

.PHONY: deps configure build run test format-check sanitize fuzz release-builds bench install soak clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing:" $$missing; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "missing Debian packages:" $$missing; \
	    echo "install them with: sudo apt-get install" $$missing; exit 1; \
	  fi; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	  -DMARBLE_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/shell/marble-path

format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

test: WERROR = ON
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

bench: build
	./$(BUILD)/bench/marble-bench

# The fuzzer over the record file and the recording (libFuzzer, clang), for FUZZ_SECONDS, on a
# copy of the seeds, so the inputs it adds never end up among the seeds we keep. Inputs up to
# 1024 bytes: files well past the nine records come up too.
fuzz: deps
	CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-g -O1" \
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
	cmake -S . -B build-release-clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DMARBLE_WERROR=ON
	cmake --build build-release-clang -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) build-release-gcc build-release-clang
