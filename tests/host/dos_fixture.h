// tests/host/dos_fixture: a scratch drive map (C: and D: on fresh host directories) for the DOS layer tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "host/dospath.h"
#include "support/files.h"

class dos_drives : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so the template has to be a writable array rather than
    // a pointer to a literal.
    char tmpl[] = "/tmp/erc-dos-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    base = tmpl;
    c = base + "/c";
    d = base + "/d";
    mkdir(c.c_str(), 0755);
    mkdir(d.c_str(), 0755);
    // The environment is complete before dos_reset and dos_init run, so the layer starts from this
    // map and not from settings a previous test left.
    setenv("ERC_DRIVES", ("C=" + c + ";D=" + d).c_str(), 1);
    unsetenv("ERC_DOSSTATE");
    unsetenv("ERC_DEVICES");
    unsetenv("ERC_ENV_PATH");
    host::dos_reset();
    host::dos_init();
  }
  void TearDown() override {
    std::string cmd = "rm -rf '" + base + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    host::dos_reset();
  }
  static void write(const std::string& path, const std::string& bytes) { test_support::write_file(path, bytes); }
  static std::string read(const std::string& path) { return test_support::read_file(path); }
  static bool exists(const std::string& path) {
    // lstat does not follow links, so a dangling symbolic link still counts as existing.
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
  }
  std::string base, c, d;
};
