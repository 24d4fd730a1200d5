# The two commands a newcomer needs: `make run` and `make test`. Both install what
# is missing first.

BUILD := shell/build
CMAKE_FLAGS ?=

.PHONY: run test deps build lint bench clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S shell -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$$(nproc)

run: build
	$(BUILD)/halvenrod

test: build
	@scripts/test.sh

lint: build
	git ls-files 'shell/*.cpp' 'shell/*.hpp' | xargs clang-format --dry-run --Werror
	git ls-files 'shell/src/*.cpp' | xargs clang-tidy -p $(BUILD) --quiet

bench: deps
	shell/bench/run.sh

clean:
	rm -rf $(BUILD)
