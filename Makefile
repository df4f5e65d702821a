# make play: install what is missing, build, start the game.
# make test: the same set-up, then every test in the normal and the sanitizer build.
.PHONY: play test bench deps build build-sanitize clean

deps:
	@./scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

build-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize

play: build
	./build/default/quorlan

test: build build-sanitize
	ctest --preset default
	ctest --preset sanitize

bench: build
	./build/default/bench/quorlan-bench

clean:
	rm -rf build
