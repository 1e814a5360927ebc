.PHONY: run test build clean

run:
	./scripts/run

test:
	./scripts/test

build:
	./scripts/install-deps && ./scripts/build

clean:
	rm -rf build
