# The two set-up commands: `make run` and `make test`. Both install what is missing, configure and
# build; they are cheap to repeat.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: run test deps configure build sanitize fuzz bench format clean

deps:
	@./scripts/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: deps $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	cd $(BUILD_DIR) && ./wrg4 $(ARGS)

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Unit tests under AddressSanitizer and UndefinedBehaviorSanitizer (run by CI).
sanitize: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRG4_SANITIZE=ON -DRG4_BUILD_GUI=OFF
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS) -L core

# The file readers under libFuzzer for a short while (clang is installed by deps).
FUZZ_SECONDS ?= 30
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DRG4_FUZZ=ON -DRG4_BUILD_GUI=OFF -DRG4_BUILD_TESTS=OFF -DRG4_BUILD_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target data_file_fuzz config_fuzz help_text_fuzz hpgl_fuzz help_index_fuzz
	mkdir -p build-fuzz/corpus-data build-fuzz/corpus-cfg build-fuzz/corpus-hpgl build-fuzz/corpus-dbh
	cp tests/fixtures/*.rg4 build-fuzz/corpus-data/ && cp data/rg4.cfg build-fuzz/corpus-cfg/
	cp data/*.plt build-fuzz/corpus-hpgl/ && cp data/rg4.dbh build-fuzz/corpus-dbh/de.dbh && cp data/en/rg4.dbh build-fuzz/corpus-dbh/en.dbh
	build-fuzz/fuzz/data_file_fuzz -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus-data
	build-fuzz/fuzz/config_fuzz -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus-cfg
	mkdir -p build-fuzz/corpus-hlp && cp tests/fixtures/help/* build-fuzz/corpus-hlp/
	build-fuzz/fuzz/help_text_fuzz -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus-hlp
	build-fuzz/fuzz/hpgl_fuzz -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus-hpgl
	build-fuzz/fuzz/help_index_fuzz -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus-dbh

bench: build
	./bench/run_benchmarks.sh $(BUILD_DIR)

format:
	find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) build-asan build-fuzz
