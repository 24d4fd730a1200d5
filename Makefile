# The two commands a newcomer needs: `make run` and `make test`. Both install what
# is missing first.

BUILD := shell/build
# `make run`'s shell has a build directory of its own: it embeds the devserver's
# certificate, which the tests' build must not carry.
RUN_BUILD := shell/build-run
CMAKE_FLAGS ?=
# The project's own builds stop at any compiler warning; a plain cmake build does not.
WERROR_FLAGS := -DHV_WERROR=ON
# The devserver's self-signed certificate, made on this machine at first need; the
# shell built by `make run` embeds it and trusts it for its development host only.
DEV_CERTIFICATE := $(CURDIR)/devserver/.cert/localhost.pem

.PHONY: run test deps npm-deps web certificate build build-run lint bench clean

deps:
	@scripts/install-deps.sh

npm-deps: deps
	@scripts/npm-deps.sh web devserver

web: npm-deps
	cd web && npm run --silent build

certificate: npm-deps
	@cd devserver && node --import tsx src/main.ts --cert-only

build: deps
	cmake -S shell -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$$(nproc)

# The shell for `make run`: the web build is embedded too, so it is built first.
build-run: web certificate
	cmake -S shell -B $(RUN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHV_BUILD_TESTS=OFF $(WERROR_FLAGS) \
	  -DHV_DEV_CERTIFICATE=$(DEV_CERTIFICATE) $(CMAKE_FLAGS)
	cmake --build $(RUN_BUILD) -j$$(nproc)

run: build-run
	@scripts/run.sh $(RUN_BUILD)/halvenrod

test: build
	@scripts/test.sh

# Every part's format and lint checks: the shell's C++ (clang-tidy reads the build's
# compile commands), then the web's and the devserver's ESLint, Prettier and tsc.
lint: build npm-deps
	git ls-files 'shell/*.cpp' 'shell/*.hpp' | xargs clang-format --dry-run --Werror
	git ls-files 'shell/src/*.cpp' | xargs -P $$(nproc) -n 2 clang-tidy -p $(BUILD) --quiet
	cd web && npm run --silent lint && npm run --silent format:check && npm run --silent typecheck
	cd devserver && npm run --silent lint && npm run --silent format:check && npm run --silent typecheck

bench: web
	shell/bench/run.sh
	cd web && npm run --silent bench:kit && npm run --silent bench:startup-size && \
	  npm run --silent bench:cache && npm run --silent bench:board

clean:
	rm -rf $(BUILD) $(RUN_BUILD)
