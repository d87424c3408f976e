// tests/shell/segment_fixture: a shell segment file and a mapped drive C: in a temporary directory.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/dospath.h"
#include "shell/block.h"
#include "shell/segment.h"
#include "support/files.h"
#include "support/segment.h"

namespace fs = std::filesystem;

// The host layer reads its drive map once per process, so every test of
// the program shares one drive C: (and E:) and cleans up what it writes.
inline fs::path& drive_dir_storage() {
    static fs::path dir;
    return dir;
}

inline const fs::path& drive_dir() {
    static const fs::path dir = [] {
        std::string tmpl = (fs::temp_directory_path() / "shelltest.XXXXXX").string();
        fs::path d = mkdtemp(tmpl.data());
        fs::create_directories(d / "c" / "APPR");
        fs::create_directories(d / "e" / "SUB");
        const std::string drives = "C=" + (d / "c").string() + ";E=" + (d / "e").string();
        setenv("ERC_DRIVES", drives.c_str(), 1);
        unsetenv("ERC_DOSSTATE");
        host::dos_init();
        drive_dir_storage() = d;
        std::atexit([] { fs::remove_all(drive_dir_storage()); });
        return d;
    }();
    return dir;
}

using test_support::write_file;

class segment_test : public ::testing::Test {
protected:
    // Only the signature, program id and form extension: the tests fill in what they check.
    std::vector<std::uint8_t> seg = test_support::segment_bytes({.directories = false});
    fs::path seg_path;

    void SetUp() override {
        seg_path = drive_dir() / ("seg." + std::to_string(++counter()));
        host::select_drive(2);
        host::change_dir("C:\\");
    }
    void TearDown() override {
        test_support::detach_segment();
        fs::remove(seg_path);
        fs::remove(drive_dir() / "c" / "ERC_MAP.FMI");
    }
    void set_field(std::size_t offset, const std::string& text) {
        test_support::put_text(seg, offset, text);
        seg[shell::seg_block + offset + text.size()] = 0;
    }
    void write_segment() { test_support::write_segment_file(seg_path, seg); }
    shell::shell_status attach(const std::string& suffix = "") {
        write_segment();
        setenv("TSHELL_SEG", (seg_path.string() + suffix).c_str(), 1);
        return shell::check_shell(shell::program_id_formfill);
    }
    std::string file_bytes() const { return test_support::read_file(seg_path); }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
};
