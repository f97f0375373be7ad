# The two set-up commands (and a few more). Each one installs what is missing first.
BUILD ?= build
JOBS ?= 2
CMAKE_FLAGS ?=
WINDOWS_CMAKE_FLAGS ?=
# Where scripts/install-deps.sh unpacks what it does not install through apt (the i386 JVM).
DEPS_DIR ?= /opt/lyrebridge
HOST_ARCH := $(shell dpkg --print-architecture 2>/dev/null)

.PHONY: demo test test-i386 sanitize fuzz bench build build-i386 windows windows-x64 windows-x86 \
        package maven-install deps clean

# The main job. It builds only what it runs: the bridge, the simulated FMOD and the demo's jar.
# Options through DEMO_FLAGS, e.g. make demo DEMO_FLAGS=--realtime (see --help).
DEMO_FLAGS ?=
demo: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target demo_runtime
	$(BUILD)/bin/lyre-java demo.VoiceChatDemo --out out/demo $(DEMO_FLAGS)

# Every test: the 64-bit build; the Java suites against sanitized libraries; a short run of
# each fuzz target; then the whole project built -m32 and tested in an i386 JVM.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE bench
	$(MAKE) --no-print-directory sanitize
	$(MAKE) --no-print-directory fuzz
	$(MAKE) --no-print-directory test-i386

# The Java and C++ suites again, the whole project built with the address and
# undefined-behaviour sanitizers (the thread-sanitized tests run in the plain tree).
# GCC's `undefined` leaves out float-to-integer overflow, which has corrupted positions before.
SANITIZERS = address,undefined,float-cast-overflow
SANITIZED_TARGETS = java_runtime lyrebridge_tests unit_tests capture_tests raw_play_stress
sanitize: deps
	cmake -S . -B $(BUILD)-asan -DLYRE_SANITIZE=$(SANITIZERS) $(CMAKE_FLAGS)
	cmake --build $(BUILD)-asan -j $(JOBS) --target $(SANITIZED_TARGETS)
	cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS) -L 'java|cpp'


# The libFuzzer targets (tests/fuzz), built by clang in a tree of their own, each run over its
# seed corpus for FUZZ_SECONDS; each prints `figure fuzz_<target>_runs <N> runs`.
FUZZ_SECONDS ?= 15
fuzz:
	scripts/install-deps.sh fuzz
	cmake -S . -B $(BUILD)-fuzz -DLYRE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DCMAKE_C_COMPILER=clang-14 -DLYRE_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	cd $(BUILD)-fuzz && ctest --output-on-failure -j $(JOBS) -L fuzz -V

# Every benchmark (CTest label bench); each prints `figure <name> <value> <unit>` lines.
bench: build
	scripts/bench.sh $(BUILD)

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The jars a Java program uses, in $(BUILD)/package (every build makes them; the Windows DLLs go
# in once `make windows` has built them).
package: build
	cmake --build $(BUILD) --target lyrebridge_package

# Those jars in the local Maven repository (~/.m2/repository), through Debian's Maven.
maven-install: package
	scripts/install-deps.sh maven
	scripts/maven-install.sh $(BUILD)/package

deps:
	scripts/install-deps.sh

ifeq ($(HOST_ARCH),amd64)
test-i386: build-i386
	cd $(BUILD)-i386 && ctest --output-on-failure -j $(JOBS) -LE bench

build-i386:
	LYRE_DEPS_DIR=$(DEPS_DIR) scripts/install-deps.sh i386
	cmake -S . -B $(BUILD)-i386 --toolchain cmake/linux-i386.cmake \
	  -DJava_JAVA_EXECUTABLE=$(DEPS_DIR)/i386/bin/java $(CMAKE_FLAGS)
	cmake --build $(BUILD)-i386 -j $(JOBS)
else
test-i386 build-i386:
	@echo "SKIPPED: the 32-bit suite needs an i386 JVM, which Debian runs on amd64 hosts only (this host: $(HOST_ARCH))"
endif

# lyrebridge64.dll and lyrebridge32.dll in dist/, each checked and smoke-run under wine, then
# packaged into the jar beside the Linux bridge.
windows: build
	LYRE_DEPS_DIR=$(DEPS_DIR) scripts/install-deps.sh windows
	$(MAKE) --no-print-directory windows-x64 windows-x86
	$(MAKE) --no-print-directory package

windows-x64 windows-x86: windows-%:
	cmake -S . -B $(BUILD)-windows-$* --toolchain cmake/mingw-$*.cmake \
	  -DLYRE_HOST_BUILD=$(abspath $(BUILD)) -DLYRE_DEPS_DIR=$(DEPS_DIR) -DBUILD_TESTING=OFF \
	  $(WINDOWS_CMAKE_FLAGS)
	cmake --build $(BUILD)-windows-$* -j $(JOBS)
	cd $(BUILD)-windows-$* && ctest --output-on-failure

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz $(BUILD)-i386 $(BUILD)-windows-x64 \
	  $(BUILD)-windows-x86 dist
