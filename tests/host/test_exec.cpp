/*
 * Checks how a DOS command line is split into words, how a program name is looked up on the mapped
 * drives, and how the host file found is run. The tests put small shell scripts on a drive as
 * programs and read back what a script recorded once the call has returned. A program that cannot
 * be found or started gives a DOS error code, while the fate of one that did start is reported in
 * exec_result.
 */
#include "dos_fixture.h"

#include "host/exec.h"

#include <string>
#include <vector>

using namespace host;

namespace {

class exec : public dos_drives {
 protected:
  // A stand-in program: writes its arguments, working directory and one
  // variable to OUT.TXT in the drive root, then exits with its first argument.
  void make_program(const std::string& host_path, bool executable = true) {
    write(host_path,
          "#!/bin/sh\n"
          "out='" + c + "/OUT.TXT'\n"
          ": > \"$out\"\n"
          "for a in \"$@\"; do printf '[%s]' \"$a\" >> \"$out\"; done\n"
          "printf '\\n%s\\n%s\\n' \"$(pwd)\" \"$EXTRA_VAR\" >> \"$out\"\n"
          "exit ${1:-0}\n");
    // Without the execute bits the file is still found, but the lookup answers access_denied.
    chmod(host_path.c_str(), executable ? 0755 : 0644);
  }
};

TEST_F(exec, dos_words_split_like_a_dos_c_program) {
  // Blanks and tabs separate words and double quotes group them. The quotes vanish, yet an empty
  // pair still makes an empty word. A backslash does not escape a quote: \"x opens a quoted part
  // and gives \x. Shell characters are plain text.
  struct { const char* tail; std::vector<std::string> words; } cases[] = {
      {"", {}},
      {"  a  b\tc ", {"a", "b", "c"}},
      {"\"two words\" x", {"two words", "x"}},
      {"C:\\DIR\\FILE.TXT \\\"x", {"C:\\DIR\\FILE.TXT", "\\x"}},
      {"a\"b c\"d", {"ab cd"}},
      {"\"\" e", {"", "e"}},
      {"\"open to the end", {"open to the end"}},
      {"$HOME;rm -rf `x`", {"$HOME;rm", "-rf", "`x`"}},
  };
  for (const auto& t : cases) EXPECT_EQ(split_dos_args(t.tail), t.words) << t.tail;
}

TEST_F(exec, runs_a_program_with_its_arguments_exit_code_and_directory) {
  mkdir((c + "/Bin").c_str(), 0755);
  mkdir((c + "/Work").c_str(), 0755);
  make_program(c + "/Bin/show");
  ASSERT_EQ(change_dir("C:\\WORK"), 0);
  exec_result r;
  // SHOW.EXE runs the host file show: case is ignored, and a host program may lack the DOS
  // extension.
  ASSERT_EQ(run_command_line("C:\\BIN\\SHOW.EXE 7 \"b c\" d\\e $HOME;x", r), 0);
  EXPECT_EQ(r.exit_code, 7);
  EXPECT_FALSE(r.abnormal);
  // The directory printed is the host form of C:\WORK, and the empty last line is the unset
  // EXTRA_VAR. $HOME;x arrives unchanged because no shell reads the command line.
  EXPECT_EQ(read(c + "/OUT.TXT"), "[7][b c][d\\e][$HOME;x]\n" + c + "/Work\n\n");
}

TEST_F(exec, program_lookup_current_directory_then_dos_path) {
  mkdir((c + "/Tools").c_str(), 0755);
  mkdir((d + "/Here").c_str(), 0755);
  make_program(c + "/Tools/COMPS");
  // The first entry does not exist, so the search has to pass over it to reach C:\TOOLS.
  setenv("ERC_ENV_PATH", "D:\\NONE;C:\\TOOLS", 1);
  std::string host;
  ASSERT_EQ(find_program("comps.exe", host), 0);
  EXPECT_EQ(host, c + "/Tools/COMPS");
  ASSERT_EQ(select_drive(3), 0);
  ASSERT_EQ(change_dir("D:\\HERE"), 0);
  make_program(d + "/Here/comps.com");
  ASSERT_EQ(find_program("COMPS.COM", host), 0);
  EXPECT_EQ(host, d + "/Here/comps.com") << "the current directory comes first";
  EXPECT_EQ(find_program("MISSING.EXE", host), doserr::file_not_found);
  make_program(d + "/Here/plain.txt", false);
  EXPECT_EQ(find_program("PLAIN.TXT", host), doserr::access_denied);
  unsetenv("ERC_ENV_PATH");
  setenv("PATH", (c + "/Tools:/usr/bin:/bin").c_str(), 1);
  EXPECT_EQ(find_program("VIEW.EXE", host), doserr::file_not_found) << "the host PATH is never used";

  exec_result r;
  EXPECT_EQ(run_command_line("NOSUCH.EXE x", r), doserr::file_not_found);
  // A line of blanks holds no program name and counts as a program not found.
  EXPECT_EQ(run_command_line("   ", r), doserr::file_not_found);
  EXPECT_EQ(run_command_line("plain.txt", r), doserr::access_denied);
}

TEST_F(exec, explicit_arguments_and_extra_environment) {
  make_program(c + "/SHOW");
  setenv("EXTRA_VAR", "inherited", 1);
  exec_result r;
  // The extra entry overrides the inherited value for this run only; the second run passes none
  // and sees the inherited value again.
  ASSERT_EQ(run_program("C:\\SHOW", {"0", "a b"}, {"EXTRA_VAR=given"}, r), 0);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(read(c + "/OUT.TXT"), "[0][a b]\n" + c + "\ngiven\n");
  ASSERT_EQ(run_program("C:\\SHOW", {"3"}, {}, r), 0);
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(read(c + "/OUT.TXT"), "[3]\n" + c + "\ninherited\n");
  unsetenv("EXTRA_VAR");
}

TEST_F(exec, a_program_killed_by_a_signal_is_abnormal) {
  write(c + "/DIE", "#!/bin/sh\nkill -9 $$\n");
  chmod((c + "/DIE").c_str(), 0755);
  exec_result r;
  // The start succeeded, so the call returns 0 although the program was killed; only the abnormal
  // flag tells.
  ASSERT_EQ(run_program("C:\\DIE", {}, {}, r), 0);
  EXPECT_TRUE(r.abnormal);
  // This file is executable but has neither a #! line nor a binary format. It must be refused, not
  // handed to a shell to interpret.
  write(c + "/BAD", "not a program");
  chmod((c + "/BAD").c_str(), 0755);
  EXPECT_EQ(run_program("C:\\BAD", {}, {}, r), doserr::access_denied);
}

}  // namespace
