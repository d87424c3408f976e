// formfill as a whole: opening the sample report, walking every page, and what one typed character costs in a multi-line text field.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "addendum/edit_text.h"
#include "addendum/text_buffer.h"
#include "console/keyboard.h"
#include "form/address.h"
#include "form/entry_services.h"
#include "form/model.h"
#include "formfill/services.h"
#include "harness.h"
#include "host/display.h"
#include "support/display_file.h"
#include "support/headless.h"

namespace {

double children_cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// formfill started on the sample report with a key script; the script
// running out ends it (exit 3, nothing saved), so every run starts alike.
// Reports the wall time per run and formfill's own CPU time.
void run_formfill(benchmark::State& state, const std::vector<std::string>& keys) {
    bb::sandbox box;
    const std::string sample = box.read_file(bb::fs::path(ERC_DATA_DIR) / "SAMPLE.ERC");
    if (sample.empty()) {
        state.SkipWithError("SAMPLE.ERC is not built");
        return;
    }
    box.write_file("C/DATA/SAMPLE.ERC", sample);
    const auto seg = box.write_segment();
    double cpu = 0;
    for (auto _ : state) {
        const double before = children_cpu_seconds();
        const auto r = box.run("formfill", {"SAMPLE.ERC"}, keys, {{"TSHELL_SEG", seg.string()}, {"ERC_SCREEN", "/dev/null"}});
        cpu += children_cpu_seconds() - before;
        if (r.exit_code != 3) {
            state.SkipWithError("formfill did not run to the end of its script");
            return;
        }
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

void open_sample_first_page(benchmark::State& state) { run_formfill(state, {}); }
BENCHMARK(open_sample_first_page)->Unit(benchmark::kMillisecond);

// PgDn at every page's question; the custom page (no fields) passes by.
void walk_all_pages(benchmark::State& state) { run_formfill(state, std::vector<std::string>(74, "PgDn")); }
BENCHMARK(walk_all_pages)->Unit(benchmark::kMillisecond);

// The Legal Description of page AA-1, edited through the services formfill installs.
form::field_record& legal_description(std::string& value) {
    const auto at = form::parse_field_address("AA-1-10");
    form::select_section(at->section);
    static form::field_record f = form::page_at(at->page).fields[static_cast<std::size_t>(at->field)];
    value.assign(static_cast<std::size_t>(f.length) + 1, '\0');
    f.value = value.data();
    return f;
}

// The headless terminal on an empty key script (keys come from the
// push-back stack only), with the services formfill installs.
void start_headless() {
    static const bool started = [] {
        unsetenv("ERC_SCREEN");
        test_support::start_headless("bench_formfill_keys");
        formfill::install_services();
        return true;
    }();
    (void)started;
}

// One typed character: the editor inserts it, rewraps what follows and
// echoes it; Enter ends each edit so that the field can start again empty.
void typing_into_legal_description(benchmark::State& state) {
    start_headless();
    std::string value;
    form::field_record& f = legal_description(value);
    // 200 characters in words of six: within the field's 227.
    std::vector<int> keys;
    for (int i = 0; i < 200; ++i) keys.push_back(i % 7 == 6 ? ' ' : 'a' + i % 26);
    keys.push_back(console::key::enter);
    std::int64_t typed = 0;
    for (auto _ : state) {
        value[0] = '\0';
        console::push_keys(keys);
        benchmark::DoNotOptimize(form::services().edit_text(f, 0, true));
        console::get_key();  // the Enter handed back
        typed += static_cast<std::int64_t>(keys.size());
    }
    state.SetItemsProcessed(typed);
}
BENCHMARK(typing_into_legal_description);

// The bytes curses sends for one character typed into the field, the
// screen being painted after every key as the key wait does.
void bytes_per_typed_character(benchmark::State& state) {
    start_headless();
    const test_support::display_file screen;
    if (!screen.is_open()) {
        state.SkipWithError("no curses on a file");
        return;
    }
    std::string value;
    form::field_record& f = legal_description(value);
    std::int64_t typed = 0;
    off_t bytes = 0;
    for (auto _ : state) {
        if (addendum::text_length() >= 220 || typed == 0) {
            state.PauseTiming();
            value[0] = '\0';
            addendum::SCREEN_CONVERT(form::layout_of(f));
            addendum::INIT_TEXT("");
            host::display::paint();
            state.ResumeTiming();
        }
        const off_t before = screen.bytes();
        const int ch = typed % 7 == 6 ? ' ' : 'a' + static_cast<int>(typed % 26);
        console::push_keys({ch, console::key::enter});
        benchmark::DoNotOptimize(addendum::edit_text(addendum::text_length(), true));
        console::get_key();
        host::display::paint();
        bytes += screen.bytes() - before;
        ++typed;
    }
    state.counters["bytes_per_char"] = typed ? static_cast<double>(bytes) / static_cast<double>(typed) : 0;
}
BENCHMARK(bytes_per_typed_character);

}  // namespace

BENCHMARK_MAIN();
