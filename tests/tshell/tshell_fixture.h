// tests/tshell/tshell_fixture: a temporary install (drives C: and P:) and ini texts for the tshell tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/files.h"

namespace fs = std::filesystem;

inline void write_text(const fs::path& p, const std::string& text) { test_support::write_file(p, text); }
inline std::string read_text(const fs::path& p) { return test_support::read_file(p); }

class install_test : public ::testing::Test {
protected:
    fs::path root;

    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "tshelltest.XXXXXX").string();
        root = mkdtemp(tmpl.data());
        fs::create_directories(root / "home" / "DATA");
        fs::create_directories(root / "bin");
    }
    void TearDown() override { fs::remove_all(root); }

    // The smallest ini that starts: the drives and the data directory.
    static std::string minimal_ini() {
        return "[drives]\nC = home\nP = bin\n[directories]\ndata = C:\\DATA\\\nprog = P:\\\nprint = P:\\\n";
    }
};
