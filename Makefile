# Top-level commands. `make test` is what CI runs.
JOBS    ?= $(shell nproc)
DEBUG   := build/debug
RELEASE := build/release
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: setup debug release test play bench format clean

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

format:
	@find engine game app tools tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
