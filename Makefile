JOBS ?= $(shell nproc)
SOURCES = $(shell find . -name build -prune -o -name node_modules -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
PORT ?= 8000

.PHONY: all run web serve checked test clang soak bench sounds sounds-report format clean

all:
	@tools/install-packages build
	@test -f build/build.ninja || cmake -G Ninja -B build
	ninja -C build -j$(JOBS)

run: all
	build/vinka

# build/web is a static site that any web server can host under any path.
web: all
	@tools/install-packages web
	@test -f build/wasm/build.ninja || emcmake cmake -G Ninja -B build/wasm
	NODE_PATH=/usr/share/nodejs ninja -C build/wasm -j$(JOBS)

serve: web
	@echo "On a phone in this network, open http://$$(hostname -I | cut -d' ' -f1):$(PORT)/"
	@tools/serve build/web $(PORT)

# The same code under the sanitizers, with the tests. It plays the packs of the plain build.
checked: all
	@tools/install-packages test
	@test -f build/checked/build.ninja || cmake -G Ninja -B build/checked -DVINKA_CHECKED=ON
	ninja -C build/checked -j$(JOBS)

tests/web/node_modules: tests/web/package-lock.json
	@command -v npm >/dev/null || tools/install-packages npm
	cd tests/web && npm ci --no-audit --no-fund

test: checked web tests/web/node_modules
	@# The site may have been set up before the tests' packages were there.
	@ninja -C build/wasm -t query damaged-sounds-test >/dev/null 2>&1 || cmake build/wasm >/dev/null
	NODE_PATH=/usr/share/nodejs ninja -C build/wasm -j$(JOBS) damaged-sounds-test
	@clang-format --dry-run -Werror $(SOURCES)
	ctest --test-dir build/checked -j$(JOBS) --output-on-failure

# Both builds again under clang, in build/clang, and the tests but those of the web build.
clang:
	@tools/install-packages build test clang
	@test -f build/clang/build.ninja || CC=clang CXX=clang++ cmake -G Ninja -B build/clang
	ninja -C build/clang -j$(JOBS)
	@test -f build/clang/checked/build.ninja || \
		CC=clang CXX=clang++ cmake -G Ninja -B build/clang/checked -DVINKA_CHECKED=ON
	ninja -C build/clang/checked -j$(JOBS)
	ctest --test-dir build/clang/checked -j$(JOBS) -E '^(web|wasm)\.' --output-on-failure

soak: checked
	tools/soak build/checked/vinka-play $(JOBS)

# With the site, for the bytes that a phone pays.
bench: web
	build/vinka-bench

# Debian's own Python, which is the one that sees Debian's packages.
STUDIO = OPENBLAS_NUM_THREADS=1 /usr/bin/python3 -m tools.studio

sounds:
	@tools/install-packages sounds
	@$(STUDIO) make $(MODULE) $(if $(FORCE),--force)

sounds-report:
	@tools/install-packages sounds
	@$(STUDIO) report $(MODULE)

format:
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
