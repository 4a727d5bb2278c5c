# The two commands of the README: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES := $(shell grep -v '^\s*\#' tools/packages.txt | grep -v '^\s*$$')
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test deps release debug asan soak bench fuzz fuzzers clean docs web web-build web-test wasm-test bench-web

deps:
	@# A program already on PATH counts (npm comes with a Node.js that is not Debian's own).
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || command -v $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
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

test: release asan fuzzers
	cd build/release && ctest --output-on-failure -j $(JOBS) -LE 'soak|fuzz'
	cd build/asan && ctest --output-on-failure -j $(JOBS) -LE 'slow|soak|fuzz'
	cd build/fuzz && ctest --output-on-failure -j $(JOBS) -L fuzz
	$(MAKE) web-test

# The browser side of `make test`: the C++ tests compiled to wasm and run under Node, then the
# built page played in Chromium. Both read the resources the native release tree built.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs
WEB_NODE_MODULES := tests/web/node_modules/.package-lock.json

$(WEB_NODE_MODULES): tests/web/package-lock.json
	cd tests/web && npm ci --no-audit --no-fund
	@touch $@

# The game as a web page in build/web/ (the resources come from the native release tree), served
# on http://127.0.0.1:8080/. `make web HOST=0.0.0.0` serves it to the local network (a phone on
# the same Wi-Fi opens http://<this machine's address>:8080/).
HOST ?= 127.0.0.1
PORT ?= 8080

web-build: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build/release -j $(JOBS) --target tarragon_data
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release >/dev/null
	$(EMSCRIPTEN_ENV) cmake --build build/web-build -j $(JOBS)

web: web-build
	@echo "Tarragon on http://$(HOST):$(PORT)/ (Ctrl-C stops the server)"
	cd build/web && python3 -m http.server $(PORT) --bind $(HOST)

wasm-test: deps release
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B build/web-tests -DCMAKE_BUILD_TYPE=Release -DTARRAGON_WEB_TESTS=ON >/dev/null
	$(EMSCRIPTEN_ENV) cmake --build build/web-tests -j $(JOBS) --target tarragon_wasm_tests
	cd build/web-tests && ctest --output-on-failure -L web

web-test: wasm-test web-build $(WEB_NODE_MODULES)
	node --test tests/web/page.test.js

# Figures of the page in headless Chromium: bytes before the first frame, time to it, C++ time
# per frame, memory over ten nights.
bench-web: web-build $(WEB_NODE_MODULES)
	node bench/web/page_bench.js

# Every picture in docs/, drawn again from the current build.
docs: release
	python3 tools/docs_pictures.py build/release

soak: release
	cd build/release && ctest --output-on-failure -L soak

# Every benchmark, display or not (the GL ones start themselves under xvfb-run without one); the
# first one that fails stops the run with its status, and so does one whose benchmark reported an
# error (Google Benchmark still exits with 0 then).
bench: release
	@for b in build/release/bench_*; do [ -x "$$b" ] || continue; echo "== $$b"; \
	  "$$b" > build/release/bench.log 2>&1; status=$$?; cat build/release/bench.log; \
	  [ $$status -eq 0 ] || exit $$status; \
	  if grep -q "ERROR OCCURRED" build/release/bench.log; then echo "$$b: a benchmark failed" >&2; exit 1; fi; \
	done

# libFuzzer needs clang (tools/packages.txt): each fuzzer runs about 30 s over its corpus in
# `make test`, always from the same random seed; `make fuzz` runs them alone from a new seed.
fuzzers: deps
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTARRAGON_BENCH=OFF >/dev/null
	cmake --build build/fuzz -j $(JOBS) --target tarragon_fuzz_load tarragon-fuzz-seeds tarragon_fuzz_locale tarragon_fuzz_font

fuzz: fuzzers
	cd build/fuzz && TARRAGON_FUZZ_SEED=0 ctest --output-on-failure -L fuzz

clean:
	rm -rf build
