# The two commands of the README: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES := $(shell grep -v '^\s*\#' tools/packages.txt | grep -v '^\s*$$')
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test deps release debug asan soak bench fuzz clean

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build/release -j $(JOBS)

debug: deps
	cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug >/dev/null
	cmake --build build/debug -j $(JOBS)

asan: deps
	cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Asan >/dev/null
	cmake --build build/asan -j $(JOBS)

run: release
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: start the game from a desktop session, or without one as 'xvfb-run -s \"-screen 0 1080x1920x24\" make run'."; \
	  exit 1; fi
	./build/release/tarragon

test: release asan
	cd build/release && ctest --output-on-failure -j $(JOBS) -LE 'soak|fuzz'
	cd build/asan && ctest --output-on-failure -j $(JOBS) -LE 'slow|soak|fuzz'

soak: release
	cd build/release && ctest --output-on-failure -L soak

# Every benchmark, display or not (the GL ones start themselves under xvfb-run without one); the
# first one that fails stops the run with its status.
bench: release
	@for b in build/release/bench_*; do [ -x "$$b" ] || continue; echo "== $$b"; "$$b" || exit 1; done

# libFuzzer needs clang, which the game itself does not: installed only for this target.
fuzz: deps
	@dpkg -s clang >/dev/null 2>&1 || { $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq clang; }
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	cmake --build build/fuzz -j $(JOBS) --target tarragon_fuzz_load tarragon-fuzz-seeds tarragon_fuzz_locale
	cd build/fuzz && ctest --output-on-failure -L fuzz

clean:
	rm -rf build
