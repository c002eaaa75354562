# Two commands for a fresh Debian 12 machine:
#   make run   installs what is missing, builds, and starts the game
#   make test  installs what is missing, builds, and runs every test
#              SANITIZE=1: in build-sanitize, with the address and
#              undefined-behaviour sanitizers; any report fails the run
#              WERROR=1: compiler warnings are errors (the CI run)
# and one for a longer look at the file readers:
#   make fuzz  installs clang, builds the fuzz targets with libFuzzer and the
#              sanitizers, and runs each for FUZZ_SECONDS (60 by default)
SANITIZE ?= 0
WERROR ?= 0
ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-sanitize
else
BUILD_DIR ?= build
endif
PACKAGES := cmake make g++ pkg-config qt6-base-dev qt6-multimedia-dev \
            libgl-dev libgtest-dev libgmock-dev libbenchmark-dev libpcg-cpp-dev \
            fonts-liberation fonts-urw-base35 xvfb xauth x11-utils python3
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= Roster Settings Tips OpenGame
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc 2>/dev/null || echo 4)
ON_OFF = $(if $(filter 1,$(1)),ON,OFF)
# Leaks are checked too: under the offscreen platform Qt frees what it
# allocates or keeps it reachable, so no suppressions are needed.
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
TEST_ENV := $(if $(filter 1,$(SANITIZE)),$(SANITIZE_ENV))

.PHONY: run test build deps configure clean fuzz

run: build
	cd $(BUILD_DIR) && ./texas-holdem

test: build
	cd $(BUILD_DIR) && $(TEST_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DHOLDEM_SANITIZE=$(call ON_OFF,$(SANITIZE)) \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=$(call ON_OFF,$(WERROR))

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$missing; \
	fi

fuzz: deps
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DHOLDEM_FUZZ=ON -DHOLDEM_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	tests/fuzz/run_fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

clean:
	rm -rf $(BUILD_DIR) build-sanitize $(FUZZ_DIR)
