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

# The file readers under libFuzzer for a short while (clang is installed by deps). The data-file
# and configuration readers run FUZZ_SECONDS each, the other readers FUZZ_SHORT_SECONDS each, so
# a CI run stays within a few minutes. Undefined behaviour stops the run like a crash.
FUZZ_SECONDS ?= 30
FUZZ_SHORT_SECONDS ?= 15
FUZZ_TARGETS = data_file_fuzz config_fuzz help_text_fuzz recent_files_fuzz explanation_fuzz \
	delimited_import_fuzz block_replay_fuzz hpgl_fuzz help_index_fuzz dbf_table_fuzz
FUZZ_ENV = UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=halt_on_error=1
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DRG4_FUZZ=ON -DRG4_BUILD_GUI=OFF -DRG4_BUILD_TESTS=OFF -DRG4_BUILD_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGETS) rg4_tables
	for c in data cfg recent err hlp delimited block hpgl dbh dbf; do mkdir -p build-fuzz/corpus-$$c; done
	cp tests/fixtures/*.rg4 build-fuzz/corpus-data/ && cp data/rg4.cfg build-fuzz/corpus-cfg/
	cp fuzz/seeds/recent/* build-fuzz/corpus-recent/ && cp data/rg4.err build-fuzz/corpus-err/
	cp tests/fixtures/help/* build-fuzz/corpus-hlp/ && cp fuzz/seeds/block/* build-fuzz/corpus-block/
	cp fuzz/seeds/delimited/* build-fuzz/corpus-delimited/
	cp data/*.plt build-fuzz/corpus-hpgl/ && cp data/rg4.dbh build-fuzz/corpus-dbh/de.dbh && cp data/en/rg4.dbh build-fuzz/corpus-dbh/en.dbh
	cp build-fuzz/data/tables/*.dbf fuzz/seeds/tables/* build-fuzz/corpus-dbf/
	$(FUZZ_ENV) build-fuzz/fuzz/data_file_fuzz -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus-data
	$(FUZZ_ENV) build-fuzz/fuzz/config_fuzz -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus-cfg
	$(FUZZ_ENV) build-fuzz/fuzz/recent_files_fuzz -max_total_time=$(FUZZ_SHORT_SECONDS) build-fuzz/corpus-recent
	$(FUZZ_ENV) build-fuzz/fuzz/explanation_fuzz -max_total_time=$(FUZZ_SHORT_SECONDS) -max_len=65536 build-fuzz/corpus-err
	$(FUZZ_ENV) build-fuzz/fuzz/help_text_fuzz -max_total_time=$(FUZZ_SHORT_SECONDS) build-fuzz/corpus-hlp
	$(FUZZ_ENV) build-fuzz/fuzz/delimited_import_fuzz -max_total_time=$(FUZZ_SHORT_SECONDS) build-fuzz/corpus-delimited
	$(FUZZ_ENV) build-fuzz/fuzz/block_replay_fuzz -max_total_time=$(FUZZ_SHORT_SECONDS) build-fuzz/corpus-block
	$(FUZZ_ENV) build-fuzz/fuzz/hpgl_fuzz -max_total_time=$(FUZZ_SHORT_SECONDS) build-fuzz/corpus-hpgl
	$(FUZZ_ENV) build-fuzz/fuzz/help_index_fuzz -max_total_time=$(FUZZ_SHORT_SECONDS) build-fuzz/corpus-dbh
	$(FUZZ_ENV) build-fuzz/fuzz/dbf_table_fuzz -max_total_time=$(FUZZ_SHORT_SECONDS) -max_len=65536 build-fuzz/corpus-dbf

bench: build
	./bench/run_benchmarks.sh $(BUILD_DIR)

format:
	find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) build-asan build-fuzz
