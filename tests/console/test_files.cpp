/*
 * Checks the console's file calls against a temporary directory that stands in for drive C:. Files
 * are made either through the DOS-style calls or directly in that directory, and the results are
 * read back through return values, the attribute bits and the shared console::file_error flag.
 * That flag reflects the latest wrapper call, so it has to be looked at before the next one. The
 * drive mapping is rebuilt for each test, so no files or handles carry over on purpose.
 */
#include <gtest/gtest.h>

#include "console/files.h"
#include "host/dosfile.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class files : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/erc-files-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    base = tmpl;
    // The mapping must be in the environment before dos_init runs; the reset first clears what an
    // earlier test set up.
    setenv("ERC_DRIVES", ("C=" + base).c_str(), 1);
    unsetenv("ERC_DOSSTATE");
    host::dos_reset();
    host::dos_init();
  }
  void TearDown() override {
    ASSERT_EQ(std::system(("rm -rf '" + base + "'").c_str()), 0);
    host::dos_reset();
  }
  std::string base;
};

TEST_F(files, disk_figures_by_drive_letter) {
  EXPECT_GT(console::free_bytes('C'), 0);
  EXPECT_GT(console::free_bytes('c'), 0);
  EXPECT_GT(console::cluster_bytes('C'), 0);
  // '@' and '[' are the ASCII neighbours of 'A' and 'Z', so they catch a range check that is off
  // by one. 'Q' is a proper letter with no drive behind it.
  for (char bad : {'1', '@', '[', 'Q'}) {
    EXPECT_EQ(console::free_bytes(bad), -1) << bad;
    EXPECT_EQ(console::cluster_bytes(bad), -1) << bad;
  }
  // Drives count from zero, so C is 2. Selecting 16, the unmapped Q, leaves the current drive as
  // it was.
  EXPECT_EQ(console::current_drive(), 2);
  console::select_drive(16);
  EXPECT_EQ(console::current_drive(), 2);
}

TEST_F(files, handle_wrappers_set_the_error_flag) {
  int h = console::create_file("C:\\DOC.TXT");
  ASSERT_FALSE(console::file_error);
  int attrib = 0;
  ASSERT_EQ(host::dos_get_attrib("C:\\DOC.TXT", attrib), 0);
  // A file made by create_file starts out hidden, which the find test below relies on.
  EXPECT_TRUE(attrib & host::attr::hidden);
  EXPECT_EQ(console::write_file(h, "abcdef", 6), 6);
  // A write of no bytes with a null buffer is accepted and is not an error.
  EXPECT_EQ(console::write_file(h, nullptr, 0), 0);
  EXPECT_FALSE(console::file_error);
  EXPECT_EQ(console::truncate_file(h, 3), 0);
  // Origin 2 counts from the end of the file, so the result is the length left by the truncation.
  EXPECT_EQ(console::seek_file(h, 0, 2), 3);
  EXPECT_EQ(console::close_file(h), 0);
  // On failure the wrapper returns the DOS error code itself, and the flag tells it from an
  // ordinary result.
  EXPECT_EQ(console::close_file(h), host::doserr::invalid_handle);
  EXPECT_TRUE(console::file_error);

  h = console::open_read("c:\\doc.txt");
  ASSERT_FALSE(console::file_error);
  char buf[8];
  EXPECT_EQ(console::read_file(h, buf, sizeof buf), 3);
  EXPECT_EQ(std::string(buf, 3), "abc");
  console::close_file(h);

  EXPECT_EQ(console::open_file("C:\\NONE.TXT"), host::doserr::file_not_found);
  EXPECT_TRUE(console::file_error);
  // A call that succeeds clears the flag the failed open has just set.
  EXPECT_EQ(console::delete_file("C:\\DOC.TXT"), 0);
  EXPECT_FALSE(console::file_error);
  EXPECT_EQ(console::delete_file("C:\\DOC.TXT"), host::doserr::file_not_found);
  EXPECT_TRUE(console::file_error);
}

TEST_F(files, find_lists_hidden_files_but_not_directories) {
  // A.SCR is hidden because create_file made it, B.SCR is a plain file and C.SCR a directory, one
  // of each kind the search must tell apart.
  console::close_file(console::create_file("C:\\A.SCR"));
  std::ofstream(base + "/B.SCR") << "b";
  mkdir((base + "/C.SCR").c_str(), 0755);
  std::vector<std::string> names;
  std::string name;
  // The flag ends the loop, not the return code; name is valid only while the flag is clear.
  for (int rc = console::find_first("C:\\*.SCR", name); !console::file_error; rc = console::find_next(name)) {
    (void)rc;
    names.push_back(name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A.SCR", "B.SCR"}));
  EXPECT_EQ(console::find_next(name), host::doserr::no_more_files);
}

TEST_F(files, local_drives_are_not_shared_and_marks_only_report_existence) {
  EXPECT_FALSE(console::is_shared_drive('C'));
  EXPECT_FALSE(console::is_shared_drive('Q'));
  std::ofstream(base + "/DOCS.DOC") << "d";
  // On a local drive true means just that the file exists; the hidden bit stays untouched.
  EXPECT_TRUE(console::hide_file("C:\\DOCS.DOC"));
  int attrib = 0;
  ASSERT_EQ(host::dos_get_attrib("C:\\DOCS.DOC", attrib), 0);
  EXPECT_FALSE(attrib & host::attr::hidden) << "no mark on a local drive";
  EXPECT_TRUE(console::unhide_file("C:\\DOCS.DOC"));
  EXPECT_FALSE(console::hide_file("C:\\NONE.DOC"));
  std::vector<std::string> left;
  std::string name;
  for (console::find_first("C:\\*.*", name); !console::file_error; console::find_next(name)) left.push_back(name);
  EXPECT_EQ(left, std::vector<std::string>{"DOCS.DOC"}) << "no lock-test file is left behind";
}

TEST_F(files, in_use_mark_sets_and_clears_the_hidden_bit_unless_the_file_is_held) {
  std::ofstream(base + "/DOCS.DOC") << "d";
  int attrib = 0;
  // Unlike hide_file, this call sets the mark on a local drive too.
  ASSERT_TRUE(console::set_in_use_mark("C:\\DOCS.DOC", true));
  ASSERT_EQ(host::dos_get_attrib("C:\\DOCS.DOC", attrib), 0);
  EXPECT_TRUE(attrib & host::attr::hidden);
  ASSERT_TRUE(console::set_in_use_mark("C:\\DOCS.DOC", false));
  ASSERT_EQ(host::dos_get_attrib("C:\\DOCS.DOC", attrib), 0);
  EXPECT_FALSE(attrib & host::attr::hidden);
  EXPECT_FALSE(console::set_in_use_mark("C:\\NONE.DOC", true));

  int h = -1;
  ASSERT_EQ(host::dos_open("C:\\DOCS.DOC", host::open_mode::read_write, h), 0);
  // Locking the first byte through a separate handle plays the part of another user. Closing that
  // handle releases the lock, and the mark can be set again.
  ASSERT_EQ(host::dos_lock(h, 0, 1), 0);
  EXPECT_FALSE(console::set_in_use_mark("C:\\DOCS.DOC", true)) << "someone else holds it";
  host::dos_close(h);
  EXPECT_TRUE(console::set_in_use_mark("C:\\DOCS.DOC", true));
}

}  // namespace
