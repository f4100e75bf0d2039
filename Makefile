# Top-level commands. `make test` is what CI runs.
JOBS    ?= $(shell nproc)
DEBUG   := build/debug
RELEASE := build/release
FUZZ    := build/fuzz
# Seconds each fuzz harness runs under `make fuzz`.
FUZZ_SECONDS ?= 60
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: setup debug release test play bench fuzz format clean

setup:
	@bash scripts/setup.sh

debug: setup
	@cmake -S . -B $(DEBUG) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=ON -DQB_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(DEBUG) -j $(JOBS)

release: setup
	@cmake -S . -B $(RELEASE) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DQB_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS)

test: debug
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(DEBUG) --output-on-failure -j $(JOBS) --timeout 600

play: release
	@./$(RELEASE)/app/quorvin-brawl $(ARGS)

bench: release
	@for b in $(RELEASE)/bench/bench_*; do echo "== $$b"; $$b $(BENCH_ARGS) || exit 1; done

# Builds the harnesses of tests/fuzz with clang's libFuzzer and runs each for FUZZ_SECONDS, seeded
# with the committed corpus; new inputs go to build/fuzz/corpus, failures to build/fuzz/artifacts.
fuzz: setup
	@command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed"; exit 1; }
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_FUZZ=ON \
	  -DQB_BUILD_TESTS=OFF -DQB_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS) --target fuzz_targets
	@for f in $(FUZZ)/tests/fuzz/fuzz_*; do \
	  n=$$(basename $$f); mkdir -p $(FUZZ)/corpus/$$n $(FUZZ)/artifacts/$$n; \
	  echo "== $$n: $(FUZZ_SECONDS) s"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=$(FUZZ)/artifacts/$$n/ \
	    $(FUZZ)/corpus/$$n tests/fuzz/corpus/$$n || exit 1; \
	done

format:
	@find engine game app tools tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
