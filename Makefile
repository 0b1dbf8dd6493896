# make run   installs what is missing, builds Release into build/ and starts Tevilo
# make test  the same set-up plus the test tools, then builds build-test/ under
#            ASan+UBSan and the Debian package, and runs every test, the install
#            and package check among them
# make bench builds the benchmarks (Release) and runs them
# make deb   builds the Debian package tevilo_<version>_<arch>.deb in build-deb/
# make fuzz  builds the libFuzzer targets with clang and runs each for a bounded time
.PHONY: setup build run test bench deb deb-build fuzz clean
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

setup:
	bash scripts/setup.sh

build: setup
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS)

run: build
	./build/bin/Tevilo

test:
	bash scripts/setup.sh --test
	cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTEVILO_TESTS=ON -DTEVILO_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	$(MAKE) --no-print-directory deb-build
	cd build-test && TEVILO_DEB=$$(ls $(CURDIR)/build-deb/tevilo_*.deb) QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

bench:
	bash scripts/setup.sh --bench
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTEVILO_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	bash bench/run.sh build-bench

deb:
	bash scripts/setup.sh --deb
	$(MAKE) --no-print-directory deb-build

deb-build:
	rm -f build-deb/tevilo_*.deb
	cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DTEVILO_HARDENING=ON
	cmake --build build-deb -j $(JOBS)
	cd build-deb && cpack -G DEB

fuzz:
	bash scripts/setup.sh --fuzz
	CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEVILO_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	bash fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-test build-bench build-deb build-fuzz
