// Per-key cost of typing into a multi-line text field, headless.
#include "addendum/edit_text.h"
#include "addendum/text_buffer.h"
#include "console/keyboard.h"
#include "form/model.h"
#include "support/headless.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Words typed at the cursor in the middle of a 960-character field, so each
// key redraws the rest of the field behind it.
void typing_into_a_long_field(benchmark::State& state) {
    test_support::start_headless("bench_text");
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
