// tests/form/report_fixture: a headless screen, drive C: with the demo directories and a shell segment, for the report and addenda tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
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

namespace report_test {

namespace fs = std::filesystem;

inline void start_headless() {
    static const bool started = [] {
        char dir[] = "/tmp/erc_report_keys_XXXXXX";
        if (!mkdtemp(dir)) std::abort();
        const std::string script = std::string(dir) + "/keys";
        std::ofstream(script) << "# the tests push their keys\n";
        setenv("ERC_KEYS", script.c_str(), 1);
        host::terminal_start();
        return true;
    }();
    (void)started;
}

inline std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string row_text(int row) {
    std::string s;
    for (int c = 0; c < host::screen_cols; ++c) s.push_back(static_cast<char>(host::cell(row, c)[0]));
    return s;
}

// Drive C: holds DATA, DEFAULTS, ADDENDA and TEMP; the shell block points
// at them. Every screen is unloaded and cleared, the pool is empty.
class report_files : public ::testing::Test {
protected:
    fs::path root, c;

    void SetUp() override {
        start_headless();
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
        host::select_drive(2);
        host::change_dir("C:\\");
        write_segment(0);
        form::init_screen_store();
        form::reset_addenda();
        for (int i = 0; i < form::screen_count(); ++i) form::clear_screen_values(i);
        form::report() = form::report_state{};
    }

    void TearDown() override {
        form::unload_all();
        form::delete_swap_files();
        form::init_screen_store();
        unsetenv("TSHELL_SEG");
        shell::check_shell(shell::program_id_formfill);
        unsetenv("ERC_ENV_TEMP");
        fs::remove_all(root);
        host::dos_reset();
    }

    void write_segment(std::uint8_t keep_backup) {
        std::vector<std::uint8_t> seg(shell::segment_size, 0);
        seg[shell::seg_signature] = shell::signature_value;
        seg[shell::seg_program_id] = shell::program_id_formfill;
        const auto put = [&](std::size_t off, const std::string& s) {
            for (std::size_t i = 0; i < s.size(); ++i) seg[shell::seg_block + off + i] = static_cast<std::uint8_t>(s[i]);
        };
        put(shell::off::home_drive, "C:");
        put(shell::off::home_dir, "\\");
        put(shell::off::data_drive, "C:");
        put(shell::off::data_dir, "\\DATA\\");
        put(shell::off::defaults_drive, "C:");
        put(shell::off::defaults_dir, "\\DEFAULTS\\");
        put(shell::off::addenda_drive, "C:");
        put(shell::off::addenda_dir, "\\ADDENDA\\");
        put(shell::off::form_ext, "ERC");
        for (int i = 0; i < 16; ++i) seg[shell::seg_block + shell::off::colors + i] = static_cast<std::uint8_t>(0x07 + i);
        seg[shell::seg_block + shell::off::keep_backup] = keep_backup;
        const fs::path p = root / "shellseg";
        write_file(p, std::string(seg.begin(), seg.end()));
        setenv("TSHELL_SEG", p.string().c_str(), 1);
        ASSERT_EQ(shell::check_shell(shell::program_id_formfill), shell::shell_status::ok);
    }

    // Opens NAME as formfill does: swap files first, then the report.
    void start_report(const std::string& name) {
        form::report().report_name = name;
        form::report().report_path = "C:\\DATA\\" + name;
        form::create_screen_swap_file(name);
        form::create_addenda_swap_file(name);
    }

    static std::vector<std::string> values_of(int screen) {
        std::vector<std::string> v;
        EXPECT_TRUE(form::fetch_screen_values(screen, v));
        return v;
    }
    static void set_values(int screen, const std::vector<std::string>& v) {
        ASSERT_TRUE(form::store_screen_values(screen, v));
    }
};

}  // namespace report_test
