// Opening and saving a full report against a plain copy of the same file on the same disk.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "form/report_file.h"
#include "form/report_state.h"
#include "form/screen_store.h"
#include "form/screens.h"
#include "host/dosfile.h"
#include "host/dospath.h"
#include "support/files.h"
#include "support/headless.h"
#include "support/segment.h"

namespace {

namespace fs = std::filesystem;

// A drive C: under the build's scratch directory, a shell segment, and a
// report with every field filled to its length.
const fs::path& setup() {
    static const fs::path root = [] {
        const fs::path r = test_support::make_temp_dir("bench_report");
        fs::create_directories(r / "c" / "DATA");
        fs::create_directories(r / "c" / "TEMP");
        setenv("ERC_DRIVES", ("C=" + (r / "c").string()).c_str(), 1);
        setenv("ERC_ENV_TEMP", "C:\\TEMP", 1);
        host::dos_init();
        test_support::start_headless("bench_report_keys");
        if (test_support::attach_segment(r / "seg", test_support::segment_bytes({})) != shell::shell_status::ok) std::abort();
        form::init_screen_store();
        form::report().report_name = "FULL.ERC";
        form::create_screen_swap_file("FULL.ERC");
        std::mt19937 rng(1);
        for (int s = 0; s < form::screen_count(); ++s) {
            std::vector<std::string> v;
            for (const auto& f : form::screen_fields(s)) {
                std::string text;
                for (int i = 0; i < f.length; ++i) text.push_back(static_cast<char>('!' + rng() % 94));
                v.push_back(text);
            }
            form::store_screen_values(s, v);
        }
        form::write_report("C:\\DATA\\FULL.ERC");
        return r;
    }();
    return root;
}

void open_and_save(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        form::open_report("C:\\DATA\\FULL.ERC");
        benchmark::DoNotOptimize(form::write_report("C:\\DATA\\FULL.ERC"));
    }
}
BENCHMARK(open_and_save)->Unit(benchmark::kMillisecond);

void save_only(benchmark::State& state) {
    setup();
    for (auto _ : state) benchmark::DoNotOptimize(form::write_report("C:\\DATA\\FULL.ERC"));
}
BENCHMARK(save_only)->Unit(benchmark::kMillisecond);

// The yardstick: cp of the same file on the same disk.
void plain_copy(benchmark::State& state) {
    const fs::path& root = setup();
    const std::string command = "cp '" + (root / "c" / "DATA" / "FULL.ERC").string() + "' '" +
                                (root / "c" / "DATA" / "COPY.ERC").string() + "'";
    for (auto _ : state) benchmark::DoNotOptimize(std::system(command.c_str()));
}
BENCHMARK(plain_copy)->Unit(benchmark::kMillisecond);

// The same bytes copied in-process through the safe replacement, flush included.
void safe_copy(benchmark::State& state) {
    setup();
    for (auto _ : state) benchmark::DoNotOptimize(host::copy_file("C:\\DATA\\FULL.ERC", "C:\\DATA\\COPY.ERC"));
}
BENCHMARK(safe_copy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
