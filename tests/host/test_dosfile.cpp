/*
 * Tests the DOS file calls against real files in the host directories behind C: and D:. Handles,
 * directory searches, attributes, renames, locks, whole-file replacement and text reading each get
 * their own test. Most set up files on the host side, act through DOS paths and then check both
 * the DOS error code and the host contents. Host files made by the DOS calls are expected under
 * upper-case names, however the DOS path was typed.
 */
#include "dos_fixture.h"

#include "host/dosfile.h"

#include <cstdio>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>

using namespace host;

namespace {

class dosfile : public dos_drives {
 protected:
  std::vector<std::string> find_all(const std::string& pattern, int attrib) {
    std::vector<std::string> names;
    find_handle f;
    // Any nonzero code ends the loop, so an error such as a missing directory yields an empty list
    // just as no match does. The order of the search is kept, and the tests compare it.
    for (int rc = f.first(pattern, attrib); rc == 0; rc = f.next()) names.push_back(f.found().name);
    return names;
  }
};

TEST_F(dosfile, handles_read_write_seek_and_truncate) {
  int h = -1;
  ASSERT_EQ(dos_create("C:\\new.dat", 0, h), 0);
  // DOS reserves handles 0 to 4 for the standard devices, so files begin at 5.
  EXPECT_GE(h, 5);
  std::size_t n = 0;
  ASSERT_EQ(dos_write(h, "hello world", 11, n), 0);
  EXPECT_EQ(n, 11u);
  std::int64_t pos = 0;
  // Five bytes back from the end of 11 is position 6, the start of "world".
  ASSERT_EQ(dos_seek(h, -5, seek_from::end, pos), 0);
  EXPECT_EQ(pos, 6);
  char buf[16] = {};
  ASSERT_EQ(dos_read(h, buf, sizeof buf, n), 0);
  EXPECT_EQ(std::string(buf, n), "world");
  ASSERT_EQ(dos_seek(h, 5, seek_from::start, pos), 0);
  ASSERT_EQ(dos_write(h, nullptr, 0, n), 0) << "a write of 0 bytes ends the file here";
  ASSERT_EQ(dos_close(h), 0);
  EXPECT_EQ(read(c + "/NEW.DAT"), "hello");
  // The variable still holds the old number, which must no longer be accepted after the close.
  EXPECT_EQ(dos_close(h), doserr::invalid_handle);
  EXPECT_EQ(dos_read(4, buf, 1, n), doserr::invalid_handle);

  ASSERT_EQ(dos_open("c:\\NEW.dat", open_mode::read, h), 0);
  EXPECT_EQ(dos_write(h, "x", 1, n), doserr::access_denied);
  dos_close(h);
  // Three failures to keep apart: a missing file in an existing directory, a missing directory,
  // and a path that is itself a directory.
  EXPECT_EQ(dos_open("C:\\NONE.DAT", open_mode::read, h), doserr::file_not_found);
  EXPECT_EQ(dos_open("C:\\NODIR\\NONE.DAT", open_mode::read, h), doserr::path_not_found);
  EXPECT_EQ(dos_open("C:\\", open_mode::read, h), doserr::access_denied);
}

TEST_F(dosfile, handle_table_runs_out_and_recovers) {
  write(c + "/F", "f");
  std::vector<int> handles;
  int h = -1, rc = 0;
  while ((rc = dos_open("C:\\F", open_mode::read, h)) == 0) handles.push_back(h);
  EXPECT_EQ(rc, doserr::too_many_files);
  EXPECT_GE(handles.size(), 15u);
  // Closing must free the slots, or the open that follows would fail again.
  for (int x : handles) dos_close(x);
  EXPECT_EQ(dos_open("C:\\F", open_mode::read, h), 0);
  dos_close(h);
}

TEST_F(dosfile, find_first_next_with_wildcards) {
  // Names that do not fit the 8.3 form, the device name LPT1.ERC and the dot file must stay out of
  // the results, while elm13.erc is listed in upper case.
  for (const char* n : {"ELM12.ERC", "elm13.erc", "OAK.ERC", "README", "A.B", "AB.TXT", "long_file_name.erc",
                        "two.dots.erc", "LPT1.ERC", ".hidden"})
    write(c + "/" + n, "x");
  mkdir((c + "/DIR.ERC").c_str(), 0755);
  // A pattern without a dot matches only names without an extension, so "E*" finds nothing here,
  // and "*." finds README. An extension is cut to three characters, which lets "*.ERCX" match .ERC
  // files. The directory attribute adds directories to the ordinary files instead of selecting
  // them alone.
  struct { const char* pattern; int attrib; std::vector<std::string> names; } cases[] = {
      {"C:\\*.ERC", 0, {"ELM12.ERC", "ELM13.ERC", "OAK.ERC"}},
      {"C:\\*.*", 0, {"A.B", "AB.TXT", "ELM12.ERC", "ELM13.ERC", "OAK.ERC", "README"}},
      {"C:\\ELM??.ERC", 0, {"ELM12.ERC", "ELM13.ERC"}},
      {"C:\\ELM1?.*", 0, {"ELM12.ERC", "ELM13.ERC"}},
      {"C:\\E*", 0, {}},
      {"C:\\*.", 0, {"README"}},
      {"C:\\A?.*", 0, {"A.B", "AB.TXT"}},
      {"C:\\oak.erc", 0, {"OAK.ERC"}},
      {"C:\\*.ERC", attr::directory, {"DIR.ERC", "ELM12.ERC", "ELM13.ERC", "OAK.ERC"}},
      {"C:\\*.ERCX", 0, {"ELM12.ERC", "ELM13.ERC", "OAK.ERC"}},
      {"C:\\NONE*.*", 0, {}},
  };
  for (const auto& t : cases) EXPECT_EQ(find_all(t.pattern, t.attrib), t.names) << t.pattern;
  find_handle f;
  EXPECT_EQ(f.first("C:\\NONE*.*", 0), doserr::no_more_files);
  EXPECT_EQ(f.first("C:\\NODIR\\*.*", 0), doserr::path_not_found);
  ASSERT_EQ(change_dir("C:\\DIR.ERC"), 0);
  write(c + "/DIR.ERC/IN.TXT", "abc");
  // A pattern without a drive or path searches the current directory set just above.
  ASSERT_EQ(f.first("*.TXT", 0), 0);
  EXPECT_EQ(f.found().name, "IN.TXT");
  EXPECT_EQ(f.found().size, 3u);
  EXPECT_EQ(f.found().attrib, attr::archive);
}

TEST_F(dosfile, hidden_bit_survives_and_filters_the_listing) {
  int h = -1;
  ASSERT_EQ(dos_create("C:\\DOC.DOC", attr::hidden, h), 0);
  dos_close(h);
  write(c + "/PLAIN.DOC", "p");
  // Restarting the layer drops what it held in memory, so the hidden bit has to come back from
  // storage.
  dos_reset();
  dos_init();
  int a = 0;
  ASSERT_EQ(dos_get_attrib("c:\\doc.doc", a), 0);
  EXPECT_EQ(a & attr::hidden, attr::hidden);
  EXPECT_EQ(find_all("C:\\*.DOC", 0), std::vector<std::string>{"PLAIN.DOC"});
  EXPECT_EQ(find_all("C:\\*.DOC", attr::hidden), (std::vector<std::string>{"DOC.DOC", "PLAIN.DOC"}));
  // Neither opening for writing nor renaming may lose the bit.
  ASSERT_EQ(dos_open("C:\\DOC.DOC", open_mode::read_write, h), 0);
  dos_close(h);
  ASSERT_EQ(dos_get_attrib("C:\\DOC.DOC", a), 0);
  EXPECT_TRUE(a & attr::hidden);
  ASSERT_EQ(dos_rename("C:\\DOC.DOC", "C:\\MOVED.DOC"), 0);
  ASSERT_EQ(dos_get_attrib("C:\\MOVED.DOC", a), 0);
  EXPECT_TRUE(a & attr::hidden);
  ASSERT_EQ(dos_set_attrib("C:\\MOVED.DOC", a & ~attr::hidden & ~attr::archive), 0);
  ASSERT_EQ(dos_get_attrib("C:\\MOVED.DOC", a), 0);
  EXPECT_FALSE(a & attr::hidden);
  EXPECT_EQ(dos_get_attrib("C:\\NONE", a), doserr::file_not_found);
}

TEST_F(dosfile, rename_never_replaces_a_file) {
  write(c + "/A.TXT", "a");
  write(c + "/B.TXT", "b");
  // The target is given in lower case, so the check for an existing file has to ignore case too.
  EXPECT_EQ(dos_rename("C:\\A.TXT", "C:\\b.txt"), doserr::access_denied);
  EXPECT_EQ(read(c + "/B.TXT"), "b");
  // A rename between drives is refused rather than carried out as a copy and delete.
  EXPECT_EQ(dos_rename("C:\\A.TXT", "D:\\A.TXT"), doserr::not_same_device);
  EXPECT_EQ(dos_rename("C:\\NONE.TXT", "C:\\X.TXT"), doserr::file_not_found);
  ASSERT_EQ(dos_rename("c:\\a.txt", "c:\\new.txt"), 0);
  EXPECT_EQ(read(c + "/NEW.TXT"), "a");
  EXPECT_FALSE(exists(c + "/A.TXT"));
}

TEST_F(dosfile, delete_and_directories) {
  write(c + "/A.TXT", "a");
  ASSERT_EQ(dos_mkdir("C:\\sub"), 0);
  EXPECT_TRUE(exists(c + "/SUB"));
  EXPECT_EQ(dos_mkdir("C:\\SUB"), doserr::access_denied);
  EXPECT_EQ(dos_delete("C:\\SUB"), doserr::access_denied);
  EXPECT_EQ(dos_delete("C:\\A.TXT"), 0);
  EXPECT_EQ(dos_delete("C:\\A.TXT"), doserr::file_not_found);
  write(c + "/SUB/F", "f");
  EXPECT_EQ(dos_rmdir("C:\\SUB"), doserr::access_denied);
  ASSERT_EQ(change_dir("C:\\SUB"), 0);
  // SUB still holds F here, so being the current directory is reported ahead of not being empty.
  EXPECT_EQ(dos_rmdir("C:\\SUB"), doserr::current_directory);
  ASSERT_EQ(change_dir("C:\\"), 0);
  ASSERT_EQ(dos_delete("C:\\SUB\\F"), 0);
  EXPECT_EQ(dos_rmdir("C:\\SUB"), 0);
  EXPECT_EQ(dos_rmdir("C:\\"), doserr::access_denied);
}

TEST_F(dosfile, record_locks_conflict_between_handles_and_processes) {
  write(c + "/R.DAT", std::string(100, 'r'));
  int h1 = -1, h2 = -1;
  ASSERT_EQ(dos_open("C:\\R.DAT", open_mode::read_write, h1), 0);
  ASSERT_EQ(dos_open("C:\\R.DAT", open_mode::read_write, h2), 0);
  // This locks bytes 10 to 19. Byte 15 lies inside and conflicts, while 20 to 24 start just behind
  // it. Plain POSIX record locks would not conflict between two handles of one process, so the
  // layer must do more than rely on them.
  ASSERT_EQ(dos_lock(h1, 10, 10), 0);
  EXPECT_EQ(dos_lock(h2, 15, 1), doserr::lock_violation);
  EXPECT_EQ(dos_lock(h2, 20, 5), 0) << "ranges that do not overlap";
  pid_t pid = fork();
  // The child opens its own handle and asks for bytes 0 to 10, which overlap the lock in byte 10
  // alone. It leaves through _exit so that it does not run the test program's exit handlers, and
  // codes 10 and 11 tell which step failed.
  if (pid == 0) {
    int h = -1;
    if (dos_open("C:\\R.DAT", open_mode::read_write, h) != 0) _exit(10);
    _exit(dos_lock(h, 0, 11) == doserr::lock_violation ? 0 : 11);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another program sees the lock";
  ASSERT_EQ(dos_unlock(h1, 10, 10), 0);
  EXPECT_EQ(dos_lock(h2, 15, 1), 0);
  dos_close(h1);
  dos_close(h2);
}

TEST_F(dosfile, replace_file_writes_the_whole_file_or_nothing) {
  ASSERT_EQ(replace_file("C:\\REP.ERC", "first"), 0);
  EXPECT_EQ(read(c + "/REP.ERC"), "first");
  ASSERT_EQ(dos_set_attrib("C:\\REP.ERC", attr::hidden), 0);
  ASSERT_EQ(replace_file("c:\\rep.erc", "second"), 0);
  EXPECT_EQ(read(c + "/REP.ERC"), "second");
  int a = 0;
  ASSERT_EQ(dos_get_attrib("C:\\REP.ERC", a), 0);
  EXPECT_TRUE(a & attr::hidden) << "the new file keeps the old one's attributes";

  // A full disk, as the file-size limit makes it: the write fails part way.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // With SIGXFSZ ignored, writing past 4096 bytes returns an error instead of ending the process,
  // so 100000 bytes cannot fit.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int rc = replace_file("C:\\REP.ERC", std::string(100000, 'z'));
  // The limit applies to the whole process, so it is lifted before any check can fail and print.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(rc, doserr::disk_full);
  EXPECT_EQ(read(c + "/REP.ERC"), "second");
  // The search includes hidden and system files, so a leftover temporary with those attributes
  // would show up as well.
  EXPECT_TRUE(find_all("C:\\*.*", attr::hidden | attr::system) == std::vector<std::string>{"REP.ERC"})
      << "the temporary is gone";
}

TEST_F(dosfile, replacer_streams_and_aborts) {
  write(c + "/OLD.ERC", "old");
  {
    file_replacer r;
    ASSERT_EQ(r.open("C:\\OLD.ERC"), 0);
    ASSERT_EQ(r.write("new "), 0);
    EXPECT_EQ(find_all("C:\\*.$$$", 0).size(), 1u) << "a temporary ending in $ beside it";
  }  // destroyed without commit
  EXPECT_EQ(read(c + "/OLD.ERC"), "old");
  EXPECT_TRUE(find_all("C:\\*.$$$", 0).empty());
  file_replacer r;
  ASSERT_EQ(r.open("C:\\OLD.ERC"), 0);
  ASSERT_EQ(r.write("new "), 0);
  ASSERT_EQ(r.write("bytes"), 0);
  ASSERT_EQ(r.commit(), 0);
  EXPECT_EQ(read(c + "/OLD.ERC"), "new bytes");
  // After the commit the replacer has no file open, so further bytes must be refused.
  EXPECT_NE(r.write("late"), 0);
  EXPECT_EQ(r.open("C:\\NODIR\\X.ERC"), doserr::path_not_found);
  EXPECT_EQ(replace_file("LPT1", "x"), doserr::access_denied);
}

TEST_F(dosfile, copy_keeps_the_original) {
  write(c + "/R.ERC", std::string(200000, 'q'));
  ASSERT_EQ(copy_file("C:\\R.ERC", "D:\\R.BAK"), 0);
  EXPECT_EQ(read(d + "/R.BAK"), std::string(200000, 'q'));
  EXPECT_EQ(read(c + "/R.ERC"), std::string(200000, 'q'));
  // The failing source must be noticed before the target is touched, since the earlier R.BAK has
  // to keep all its bytes.
  EXPECT_EQ(copy_file("C:\\NONE.ERC", "D:\\R.BAK"), doserr::file_not_found);
  EXPECT_EQ(read(d + "/R.BAK").size(), 200000u);
}

TEST_F(dosfile, text_lines_are_read_whole_and_cut) {
  // The literal is split after \x1a because the a of "after" is a hexadecimal digit and would join
  // the escape.
  write(c + "/T.TXT", "crlf\r\nlf\n\r\nthis line is long\r\nabcdefgh\r\nbare cr\rinside\nlast\x1a" "after");
  std::FILE* f = nullptr;
  ASSERT_EQ(dos_fopen("C:\\t.txt", "rb", f), 0);
  std::vector<std::string> lines;
  std::string line;
  while (read_text_line(f, line, 8)) lines.push_back(line);
  EXPECT_FALSE(read_text_line(f, line, 8)) << "Ctrl-Z ends the text for good";
  std::fclose(f);
  // Each line is cut to 8 characters and the rest is skipped, so "this line is long" leaves no
  // second piece. A line of exactly 8 adds no empty line after it. A carriage return is removed
  // only before a line feed: the lone one stays as the eighth character, and "inside" falls to the
  // limit.
  EXPECT_EQ(lines, (std::vector<std::string>{"crlf", "lf", "", "this lin", "abcdefgh", "bare cr\r", "last"}));
  std::string all;
  ASSERT_EQ(read_whole_file("C:\\T.TXT", all), 0);
  EXPECT_NE(all.find("after"), std::string::npos) << "a whole-file read is binary";
  EXPECT_EQ(read_whole_file("C:\\NONE", all), doserr::file_not_found);
}

TEST_F(dosfile, disk_space_of_mapped_drives_only) {
  disk_space s;
  // Drive 2 is C:, which the fixture maps; 16 is Q:, which it does not.
  ASSERT_TRUE(dos_disk_space(2, s));
  EXPECT_GT(s.free_bytes, 0u);
  EXPECT_GT(s.cluster_bytes, 0u);
  EXPECT_FALSE(dos_disk_space(16, s));
}

}  // namespace
