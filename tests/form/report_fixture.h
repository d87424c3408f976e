// tests/form/report_fixture: a headless screen, drive C: with the demo directories and a shell segment, for the report and addenda tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "console/fatal.h"
#include "form/addenda_file.h"
#include "form/report_state.h"
#include "form/screen_store.h"
#include "form/screens.h"
#include "host/dospath.h"
#include "host/terminal.h"
#include "shell/block.h"
#include "shell/segment.h"
#include "support/files.h"
#include "support/headless.h"
#include "support/screen_cells.h"
#include "support/segment.h"

namespace report_test {

namespace fs = std::filesystem;

inline void start_headless() { test_support::start_headless("report_keys"); }

using test_support::read_file;
using test_support::row_text;
using test_support::write_file;

// Drive C: holds DATA, DEFAULTS, ADDENDA and TEMP; the shell block points
// at them. Every screen is unloaded and cleared, the pool is empty.
class report_files : public ::testing::Test {
protected:
    // root is the temporary directory of one test; c below it stands for drive C:.
    fs::path root, c;

    // The environment is set before dos_init, and the drive exists before the segment, the screen
    // store and the screens are set up. Variables that a test doesn't want are removed, so a
    // setting from outside or from an earlier test can't change the run.
    void SetUp() override {
        start_headless();
        // mkdtemp writes the finished name over the six X, so this has to be a writable array.
        char tmpl[] = "/tmp/erc_report_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        c = root / "c";
        for (const char* d : {"DATA", "DEFAULTS", "ADDENDA", "TEMP"}) fs::create_directories(c / d);
        setenv("ERC_DRIVES", ("C=" + c.string()).c_str(), 1);
        unsetenv("ERC_DOSSTATE");
        setenv("ERC_ENV_TEMP", "C:\\TEMP", 1);
        unsetenv("ERC_EMS_PAGES");
        unsetenv("ERC_VALUE_BUDGET");
        host::dos_reset();
        host::dos_init();
        // DOS counts drives from A: as 0, so 2 is C:.
        host::select_drive(2);
        host::change_dir("C:\\");
        write_segment(0);
        form::init_screen_store();
        form::reset_addenda();
        for (int i = 0; i < form::screen_count(); ++i) form::clear_screen_values(i);
        form::report() = form::report_state{};
    }

    // Screens are unloaded and swap files deleted while drive C: still exists; the directory goes
    // after them.
    void TearDown() override {
        form::unload_all();
        form::delete_swap_files();
        form::init_screen_store();
        test_support::detach_segment();
        unsetenv("ERC_ENV_TEMP");
        fs::remove_all(root);
        host::dos_reset();
    }

    void write_segment(std::uint8_t keep_backup) {
        test_support::segment_options options;
        // Each colour gets its own value, counted up from 0x07: entry 3 becomes 0x0A, so a
        // mixed-up index shows.
        for (std::size_t i = 0; i < options.colours.size(); ++i) options.colours[i] = static_cast<std::uint8_t>(0x07 + i);
        std::vector<std::uint8_t> seg = test_support::segment_bytes(options);
        // The flag is patched into the raw bytes before the segment is attached.
        seg[shell::seg_block + shell::off::keep_backup] = keep_backup;
        ASSERT_EQ(test_support::attach_segment(root / "shellseg", seg), shell::shell_status::ok);
    }

    // Opens NAME as formfill does: swap files first, then the report.
    void start_report(const std::string& name) {
        // Name and path go into the shared report state; both swap files are then created from the
        // name alone.
        form::report().report_name = name;
        form::report().report_path = "C:\\DATA\\" + name;
        form::create_screen_swap_file(name);
        form::create_addenda_swap_file(name);
    }

    static std::vector<std::string> values_of(int screen) {
        std::vector<std::string> v;
        // EXPECT is needed because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(form::fetch_screen_values(screen, v));
        return v;
    }
    static void set_values(int screen, const std::vector<std::string>& v) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(form::store_screen_values(screen, v));
    }
};

}  // namespace report_test
