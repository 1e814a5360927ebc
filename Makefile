.PHONY: run test test-repete build clean asan fuzz images centrale

run:
	./scripts/run

test:
	./scripts/test

# The normal suite N times in a row under load (default 5), stopping at the
# first failure: see README, "Tests".
test-repete:
	./scripts/test-repete $(or $(N),5)

# A simulated central unit on 127.0.0.1 to try the program without hardware
# (README, "Trying it without a central unit"); ARGS go to it.
centrale:
	./scripts/install-deps && ./scripts/build && ./build/tests/centrale_simulee $(ARGS)

# The tests built with AddressSanitizer and UBSan (also part of `make test`).
asan:
	./scripts/install-deps && ./scripts/asan

# Every fuzz target for FUZZ_SECONDS seconds each (default 300).
fuzz:
	./scripts/install-deps && ./scripts/fuzz

build:
	./scripts/install-deps && ./scripts/build

# Draws the pictures of resources/images again and rewrites resources/images.qrc.
images: build
	./build/dessine_images resources

clean:
	rm -rf build
