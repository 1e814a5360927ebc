.PHONY: run test build clean asan fuzz images

run:
	./scripts/run

test:
	./scripts/test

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
