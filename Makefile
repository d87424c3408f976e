# Two entry points: `make run` (the system on the demo home) and `make test`.
JOBS  ?= $(shell nproc)
BUILD := build
ASAN  := build-asan
FUZZ  := build-fuzz
DEMO  := var/demo
FUZZ_SECONDS ?= 15

.PHONY: all run test prereqs build asan fuzz demo clean

all: build

prereqs:
	@bash .ci/prereqs

build: prereqs
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

asan: prereqs
	@cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DERC_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN) -j$(JOBS)

# The demo home is made once from data/; the shipped program files in it
# are refreshed on every run, the user's reports never.
demo: build
	@if [ ! -f $(DEMO)/tshell.ini ]; then \
	  mkdir -p $(DEMO)/DATA $(DEMO)/DEFAULTS $(DEMO)/ADDENDA $(DEMO)/DOCS \
	           $(DEMO)/SKETCH $(DEMO)/PAK $(DEMO)/TEMP && \
	  cp $(BUILD)/data/SAMPLE.ERC $(DEMO)/DATA/SAMPLE.ERC && \
	  cp data/tshell.ini $(DEMO)/tshell.ini && \
	  echo "Demo home created in $(DEMO)"; fi
	@cp $(BUILD)/data/FORM.HLP $(BUILD)/data/ERC_MAP.FMI $(DEMO)/

run: demo
	@cd $(DEMO) && ../../$(BUILD)/bin/tshell tshell.ini

test: build asan fuzz
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	@cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j$(JOBS)

# Each file reader's fuzz target runs briefly; a crash fails the build.
fuzz: prereqs
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DERC_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ) -j$(JOBS)
	@for f in $(FUZZ)/bin/fuzz_*; do \
	  [ -x "$$f" ] || continue; \
	  echo "fuzzing $$(basename $$f) for $(FUZZ_SECONDS)s"; \
	  mkdir -p $(FUZZ)/corpus/$$(basename $$f); \
	  "$$f" -max_total_time=$(FUZZ_SECONDS) -print_final_stats=0 $(FUZZ)/corpus/$$(basename $$f) >$(FUZZ)/$$(basename $$f).log 2>&1 \
	    || { tail -40 $(FUZZ)/$$(basename $$f).log; exit 1; }; \
	done

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ)
