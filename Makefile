# The two set-up commands (and a few more). Each one installs what is missing first.
BUILD ?= build
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: demo test bench build deps sanitize clean

demo: build
	$(BUILD)/bin/lyre-java demo.VoiceChatDemo

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE bench
	$(MAKE) sanitize

# The Java suites again, against the libraries built with address and undefined-behaviour
# sanitizers.
sanitize: deps
	cmake -S . -B $(BUILD)-asan -DLYRE_SANITIZE=address,undefined $(CMAKE_FLAGS)
	cmake --build $(BUILD)-asan -j $(JOBS) --target java_runtime lyrebridge_tests
	cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS) -L java

# Every benchmark (CTest label bench); each prints `figure <name> <value> <unit>` lines.
bench: build
	scripts/bench.sh $(BUILD)

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	scripts/install-deps.sh

clean:
	rm -rf $(BUILD) $(BUILD)-asan
