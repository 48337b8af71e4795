# The two everyday commands: `make run` plays the game, `make test` runs the suite.
BUILD ?= build
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

.PHONY: run test test-sanitize build deps configure bench assets fuzz clean balance replays install package layers lint lint-all

deps:
	@bash cmake/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/brindlecast $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@if [ -n "$$CI" ] && [ "$$CI" != "false" ]; then $(MAKE) --no-print-directory test-sanitize; fi
	@if [ -n "$$CI" ] && [ "$$CI" != "false" ]; then JOBS=$(JOBS) bash tools/lint.sh $(BUILD) --lines || [ $$? -eq 77 ]; fi

# Every layer of the game built on its own: an include that points to a layer above fails here
# (docs/architecture.md draws the layers).
LAYERS = base data progress media battlefield combat shell play menus program
layers: configure
	@cmake --build $(BUILD) -j $(JOBS) --target $(addprefix game_,$(LAYERS))

# clang-tidy (.clang-tidy) over the C++ sources this branch changed; lint-all over every one.
lint: configure
	@JOBS=$(JOBS) bash tools/lint.sh $(BUILD)
lint-all: configure
	@JOBS=$(JOBS) bash tools/lint.sh $(BUILD) --all

# The suite again under AddressSanitizer and UndefinedBehaviorSanitizer (CI runs both).
test-sanitize: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBRINDLECAST_SANITIZE=ON \
		-DBRINDLECAST_BENCH=OFF -DBRINDLECAST_TOOLS=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

# Installs the game under PREFIX (the executable, its data, the menu entry and icons).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the game in $(BUILD), for `apt install ./brindlecast_*.deb`.
package: build
	cd $(BUILD) && cpack -G DEB

# The autoplay bot plays every level with every strategy: docs/balance.md and docs/balance.png.
# RESOURCES=DIR plays a mod's levels instead and writes the report into $(BUILD)/balance-mod/.
balance: build
	bash tools/autoplay/balance.sh $(BUILD) $(JOBS) $(RESOURCES)

# Every level recorded by the bot at x1 and played back at x2 and on uneven frames, and every
# strategy at x1 against x2: all must match (a few minutes).
replays: build
	bash tools/replays.sh $(BUILD) $(JOBS)

# Regenerates the level sources from the campaign model, then resources/ with the tools (the
# results are committed).
assets: build
	python3 tools/levelgen/levelgen.py >/dev/null
	bash tools/make-assets.sh $(BUILD)
	./$(BUILD)/tools/artgen --scenery-index resources docs/modding docs/modding.md

# Every benchmark in turn, ending with one table of every goal and whether it was met.
bench: build
	bash bench/run.sh $(BUILD)

# Fuzzes every parser target for FUZZ_SECONDS each, JOBS side by side, in its own clang build
# (the suite replays the same targets briefly).
FUZZ_SECONDS ?= 600
fuzz:
	bash fuzz/run.sh build-fuzz $(FUZZ_SECONDS) $(JOBS)

clean:
	rm -rf $(BUILD) build-asan
