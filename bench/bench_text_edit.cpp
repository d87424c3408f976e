// Per-key cost of typing into a multi-line text field, headless.
#include "addendum/edit_text.h"
#include "addendum/text_buffer.h"
#include "console/keyboard.h"
#include "form/model.h"
#include "host/terminal.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void start_headless() {
    static const bool started = [] {
        static char dir[] = "/tmp/erc_bench_text_XXXXXX";
        static char script[sizeof dir + 5];
        if (!mkdtemp(dir)) std::abort();
        std::snprintf(script, sizeof script, "%s/keys", dir);
        std::ofstream(script) << "# keys are pushed\n";
        setenv("ERC_KEYS", script, 1);
        std::atexit([] {
            std::remove(script);
            rmdir(dir);
        });
        host::terminal_start();
        return true;
    }();
    (void)started;
}

// Words typed at the cursor in the middle of a 960-character field, so each
// key redraws the rest of the field behind it.
void typing_into_a_long_field(benchmark::State& state) {
    start_headless();
    addendum::SCREEN_CONVERT(form::text_layouts[37]);
    const std::string words = "The subject lies on a quiet street near schools ";
    const std::string tail(400, 'x');
    std::string base;
    while (base.size() < 400) base += words;
    addendum::INIT_TEXT((base + tail).c_str());
    const std::string piece = words.substr(0, 40);
    for (auto _ : state) {
        if (addendum::text_length() > 900) {
            state.PauseTiming();
            addendum::INIT_TEXT((base + tail).c_str());
            state.ResumeTiming();
        }
        console::push_key(console::key::f1);
        console::push_text(piece);
        addendum::edit_text(static_cast<int>(base.size()) / 2, false);
        benchmark::DoNotOptimize(console::get_key());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(piece.size()));
}
BENCHMARK(typing_into_a_long_field)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
