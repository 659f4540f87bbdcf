JOBS ?= $(shell nproc)
SOURCES = $(shell find . -name build -prune -o -name node_modules -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)

.PHONY: all run checked test sounds sounds-report format clean

all:
	@tools/install-packages build
	@test -f build/build.ninja || cmake -G Ninja -B build
	ninja -C build -j$(JOBS)

run: all
	build/vinka

# The same code under the sanitizers, with the tests. It plays the packs of the plain build.
checked: all
	@tools/install-packages test
	@test -f build/checked/build.ninja || cmake -G Ninja -B build/checked -DVINKA_CHECKED=ON
	ninja -C build/checked -j$(JOBS)

test: checked
	@clang-format --dry-run -Werror $(SOURCES)
	ctest --test-dir build/checked -j$(JOBS) --output-on-failure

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
