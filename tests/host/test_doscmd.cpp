/*
 * Exercises the DOS command interpreter from the parsing of a line to its effect on the mapped
 * drives. Some tests look at the parser, the host shell quoting or the wildcard renaming alone;
 * the others run whole lines with standard output caught, then compare the text, the exit code and
 * the host files. Table rows run in order against one set of directories, so a later row may
 * depend on what an earlier one left. Values for %NAME% come from ERC_ENV_ variables, and LPT1 is
 * mapped to a host file so that printed output can be read back.
 */
#include "dos_fixture.h"

#include "host/doscmd.h"
#include "host/doscmd_builtins.h"
#include "host/doscmd_parse.h"
#include "host/dosfile.h"

#include <cstdio>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

using namespace host;

namespace {

class doscmd : public dos_drives {
 protected:
  void SetUp() override {
    // The base SetUp unsets ERC_DEVICES and fills in base, so it must run before the printer is
    // mapped below.
    dos_drives::SetUp();
    unsetenv("ERC_ENV_X");
    unsetenv("ERC_ENV_Q");
    unsetenv("ERC_ENV_NAME");
    setenv("ERC_DEVICES", ("LPT1=" + base + "/lpt1.out").c_str(), 1);
    setenv("ERC_DATA_HOST", base.c_str(), 1);
  }
  void TearDown() override {
    // SET writes into the process environment, so a variable left here would still be defined in
    // the next test.
    for (const char* v : {"ERC_ENV_X", "ERC_ENV_Q", "ERC_ENV_NAME", "ERC_DEVICES", "ERC_DATA_HOST"}) unsetenv(v);
    dos_drives::TearDown();
  }

  // rc is what the called function returned, exit_code what it stored in the exec_result. A script
  // that starts and ends with 3 gives rc 0 and exit_code 3.
  struct ran {
    int rc;
    int exit_code;
    std::string out;
  };
  // Runs through `fn` with standard output caught, as the terminal layer catches it.
  template <typename Fn>
  static ran caught(Fn fn) {
    // Text already buffered must go out before the descriptor is swapped, or it would land in the
    // caught output.
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    // A memory file rather than a pipe: nobody reads while the command runs, so a pipe could fill
    // up and block it. Replacing the descriptor itself also catches what child programs print.
    int fd = memfd_create("test-doscmd", 0);
    dup2(fd, STDOUT_FILENO);
    exec_result r;
    int rc = fn(r);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string out;
    char buf[4096];
    ssize_t n;
    off_t at = 0;
    // The duplicated descriptor shares its file position, which the writes have left at the end.
    // pread with its own offset reads from the start without moving it.
    while ((n = pread(fd, buf, sizeof buf, at)) > 0) {
      out.append(buf, static_cast<std::size_t>(n));
      at += n;
    }
    close(fd);
    return {rc, r.exit_code, out};
  }
  static ran run(const std::string& line) {
    return caught([&](exec_result& r) { return run_dos_command(line, r); });
  }
  // The "#!" line and the execute permission let the host start the file directly as a program.
  void script(const std::string& host_path, const std::string& body) {
    write(host_path, "#!/bin/sh\n" + body);
    chmod(host_path.c_str(), 0755);
  }
};

TEST_F(doscmd, command_lines_are_split_expanded_and_redirected) {
  setenv("ERC_ENV_X", "C:\\BIN", 1);
  using k = dos_command::kind;
  // Built-ins keep the rest of the line as raw text, including the character that ended the name,
  // so "echo.hi" gives the tail ".hi". Programs get separate words with the quotes removed. In
  // "%UNSET%x 100%% 50% off" the unset name vanishes and leaves "x", the doubled sign becomes one,
  // and the lone sign stays. A redirection is cut out wherever it stands, so the text after the
  // file name rejoins the tail.
  struct {
    const char* line;
    k what;
    std::string name;
    std::string tail;  // built-ins
    std::vector<std::string> words;  // programs
    std::string in, out;
    bool append;
  } cases[] = {
      {"", k::empty, "", "", {}, "", "", false},
      {"copy a b", k::builtin, "COPY", " a b", {}, "", "", false},
      {"echo.hi", k::builtin, "ECHO", ".hi", {}, "", "", false},
      {"cd\\", k::builtin, "CD", "\\", {}, "", "", false},
      {"CD..", k::builtin, "CD", "..", {}, "", "", false},
      {" d: ", k::drive, "D:", "", {}, "", "", false},
      {"C:\\BIN\\SHOW.EXE 7 \"b c\" d\\e", k::program, "C:\\BIN\\SHOW.EXE", "", {"7", "b c", "d\\e"}, "", "", false},
      {"%X%\\SHOW %UNSET%x 100%% 50% off", k::program, "C:\\BIN\\SHOW", "", {"x", "100%", "50%", "off"}, "", "", false},
      {"ECHO hi>OUT.TXT there", k::builtin, "ECHO", " hi there", {}, "", "OUT.TXT", false},
      {"TYPE a >> \"b c\"", k::builtin, "TYPE", " a ", {}, "", "b c", true},
      {"SORT < in.txt > out.txt", k::program, "SORT", "", {}, "in.txt", "out.txt", false},
      {"ECHO \"a > b\"", k::builtin, "ECHO", " \"a > b\"", {}, "", "", false},
      {"ECHO >", k::syntax_error, "", "", {}, "", "", false},
      {"ECHO a >> ", k::syntax_error, "", "", {}, "", "", false},
      {"TYPE A | MORE", k::syntax_error, "", "", {}, "", "", false},
  };
  for (const auto& t : cases) {
    dos_command cmd = parse_dos_command(t.line);
    EXPECT_EQ(cmd.what, t.what) << t.line;
    EXPECT_EQ(cmd.name, t.name) << t.line;
    EXPECT_EQ(cmd.tail.chars, t.tail) << t.line;
    EXPECT_EQ(cmd.words, t.words) << t.line;
    EXPECT_EQ(cmd.redirect.input, t.in) << t.line;
    EXPECT_EQ(cmd.redirect.output, t.out) << t.line;
    EXPECT_EQ(cmd.redirect.append, t.append) << t.line;
  }
}

TEST_F(doscmd, a_value_never_redirects_or_regroups_its_command) {
  // Redirection signs and quotes count only where they are typed in the line. The '>' inside X
  // therefore stays text, and the quote that opens Q groups nothing: its blank still splits it
  // into "\"one" and "two".
  setenv("ERC_ENV_X", "a>C:\\GOT.TXT", 1);
  setenv("ERC_ENV_Q", "\"one two", 1);
  dos_command cmd = parse_dos_command("PROG %X% %Q% three");
  EXPECT_EQ(cmd.what, dos_command::kind::program);
  EXPECT_EQ(cmd.redirect.output, "");
  EXPECT_EQ(cmd.words, (std::vector<std::string>{"a>C:\\GOT.TXT", "\"one", "two", "three"}));
  EXPECT_EQ(run("ECHO %X%").out, "a>C:\\GOT.TXT\r\n");
  EXPECT_FALSE(exists(c + "/GOT.TXT"));
}

TEST_F(doscmd, host_shell_quoting) {
  // Inside single quotes the host shell treats everything as plain text except the quote itself.
  // An embedded one closes the string, adds an escaped quote and opens it again, so it's becomes
  // 'it'\''s'. An empty value becomes '' and so remains an argument.
  struct { const char* value; const char* quoted; } cases[] = {
      {"", "''"}, {"plain", "'plain'"}, {"it's; rm -rf /", "'it'\\''s; rm -rf /'"}, {"$(x) `y` \"z\"", "'$(x) `y` \"z\"'"},
  };
  for (const auto& t : cases) EXPECT_EQ(quote_for_host_shell(t.value), t.quoted) << t.value;
  setenv("ERC_ENV_X", "a b", 1);
  // Unlike in a DOS command line, an unset name leaves '' behind instead of disappearing.
  EXPECT_EQ(expand_for_host_shell("echo %X% %UNSET% 100%%"), "echo 'a b' '' 100%");
}

TEST_F(doscmd, echo_forms) {
  setenv("ERC_ENV_X", "value", 1);
  // Just the one separator after ECHO is dropped, so the double blank inside the text survives.
  // Blanks alone ask for the state, while ON and OFF print nothing, also after a dot.
  struct { const char* line; const char* out; } cases[] = {
      {"ECHO hello  world", "hello  world\r\n"}, {"echo.", "\r\n"},          {"ECHO", "ECHO is on\r\n"},
      {"ECHO   ", "ECHO is on\r\n"},             {"ECHO OFF", ""},           {"echo on", ""},
      {"ECHO.off", ""},                          {"ECHO %X%!", "value!\r\n"}, {"ECHO \"q\"", "\"q\"\r\n"},
  };
  for (const auto& t : cases) {
    ran r = run(t.line);
    EXPECT_EQ(r.out, t.out) << t.line;
    EXPECT_EQ(r.exit_code, 0) << t.line;
  }
}

TEST_F(doscmd, output_redirection_to_files_and_devices) {
  EXPECT_EQ(run("ECHO one > OUT.TXT").out, "");
  // The lower-case name must reach the existing OUT.TXT, although host file names are
  // case-sensitive.
  run("ECHO two>>out.txt");
  EXPECT_EQ(read(c + "/OUT.TXT"), "one \r\ntwo\r\n") << "the blank before '>' is text, as on DOS";
  run("ECHO new>> NEW.TXT");
  EXPECT_EQ(read(c + "/NEW.TXT"), "new\r\n") << ">> creates a missing file";
  run("ECHO three>OUT.TXT");
  EXPECT_EQ(read(c + "/OUT.TXT"), "three\r\n") << "> replaces";
  ran r = run("ECHO gone > NUL");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_FALSE(exists(c + "/NUL"));
  // The 1 is part of the text, not a descriptor number as it would be in a host shell. Both lines
  // end up in the one file mapped to LPT1, since PRN follows it and devices append.
  run("ECHO page 1>PRN");
  run("ECHO page 2>C:\\LPT1.TXT");
  EXPECT_EQ(read(base + "/lpt1.out"), "page 1\r\npage 2\r\n") << "devices with any directory and extension";
  // When the target cannot be created, the error message goes to standard output in place of the
  // command's text.
  r = run("ECHO x > C:\\NODIR\\OUT.TXT");
  EXPECT_EQ(r.out, "File creation error\r\n");
  EXPECT_EQ(r.exit_code, 1);
}

TEST_F(doscmd, copy) {
  write(c + "/A.TXT", "alpha");
  write(c + "/B.TXT", "beta");
  // The mixed-case host name shows that "sub" and "SUB" find an existing directory without making
  // a second one.
  mkdir((c + "/Sub").c_str(), 0755);
  // Rows build on each other: the first makes C.TXT, which is why the wildcard copy then counts
  // three files. Wildcard copies list each source, with its path if the pattern had one, while a
  // plain name prints the count alone. Joining A.TXT+B.TXT counts as one file because there is one
  // target.
  struct { const char* line; const char* out; int code; } cases[] = {
      {"COPY A.TXT C.TXT", "1 file(s) copied\r\n", 0},
      {"copy /b a.txt sub", "1 file(s) copied\r\n", 0},
      {"COPY *.TXT C:\\SUB\\", "A.TXT\r\nB.TXT\r\nC.TXT\r\n3 file(s) copied\r\n", 0},
      {"COPY C:\\SUB\\*.TXT *.BAK", "C:\\SUB\\A.TXT\r\nC:\\SUB\\B.TXT\r\nC:\\SUB\\C.TXT\r\n3 file(s) copied\r\n", 0},
      {"COPY A.TXT+B.TXT AB.DAT", "1 file(s) copied\r\n", 0},
      {"COPY NONE.TXT X.TXT", "File not found\r\n0 file(s) copied\r\n", 1},
      {"COPY A.TXT C:\\A.TXT", "File cannot be copied onto itself\r\n0 file(s) copied\r\n", 1},
      {"COPY A.TXT C:\\NODIR\\X.TXT", "Path not found\r\n0 file(s) copied\r\n", 1},
      {"COPY", "Required parameter missing\r\n", 1},
      {"COPY A B C", "Too many parameters\r\n", 1},
  };
  for (const auto& t : cases) {
    ran r = run(t.line);
    EXPECT_EQ(r.out, t.out) << t.line;
    EXPECT_EQ(r.exit_code, t.code) << t.line;
  }
  EXPECT_EQ(read(c + "/C.TXT"), "alpha");
  EXPECT_EQ(read(c + "/Sub/A.TXT"), "alpha");
  EXPECT_EQ(read(c + "/Sub/B.TXT"), "beta");
  EXPECT_EQ(read(c + "/B.BAK"), "beta");
  EXPECT_EQ(read(c + "/AB.DAT"), "alphabeta");
  EXPECT_EQ(read(c + "/A.TXT"), "alpha") << "not lost by copying onto itself";
  // With no target named, the joined text goes into the first source: "alpha" and "beta" leave
  // "alphabeta" in A.TXT.
  EXPECT_EQ(run("COPY A.TXT+B.TXT").out, "1 file(s) copied\r\n");
  EXPECT_EQ(read(c + "/A.TXT"), "alphabeta") << "COPY A+B appends B to A";
}

TEST_F(doscmd, copy_to_a_device_is_raw) {
  // The literal is split because E is a hexadecimal digit and would be taken into the \x1b escape.
  // The Ctrl-Z in the middle must not end the copy.
  write(c + "/PAGE.PRN", "\x1b" "E page\x1a more");
  ran r = run("COPY /B PAGE.PRN LPT1");
  EXPECT_EQ(r.out, "1 file(s) copied\r\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(read(base + "/lpt1.out"), "\x1b" "E page\x1a more");
}

TEST_F(doscmd, type_del_and_ren) {
  // TYPE stops at the Ctrl-Z, so "junk" must not show up in its output.
  write(c + "/NOTE.TXT", "line 1\r\nline 2\r\n\x1a" "junk");
  write(c + "/X1.TMP", "1");
  write(c + "/X2.TMP", "2");
  write(c + "/KEEP.DAT", "k");
  write(c + "/LOCKED.TMP", "l");
  // The host would still let the file be removed, since that depends on the directory's
  // permissions. The refusal expected below has to come from the DOS layer honouring read-only.
  chmod((c + "/LOCKED.TMP").c_str(), 0444);
  mkdir((c + "/Dir").c_str(), 0755);
  // The order matters for the renames: KEEP.DAT becomes KEPT.DAT, which then blocks NOTE.TXT from
  // taking that name, and "*.DAT *.OLD" finally turns it into KEPT.OLD. The new name may not carry
  // a path, so the last row fails even though the directory exists.
  struct { const char* line; const char* out; int code; } cases[] = {
      {"TYPE note.txt", "line 1\r\nline 2\r\n", 0},
      {"TYPE MISSING.TXT", "File not found\r\n", 1},
      {"TYPE DIR", "Access denied\r\n", 1},
      {"TYPE", "Required parameter missing\r\n", 1},
      {"DEL X?.TMP", "", 0},
      {"ERASE LOCKED.TMP", "Access denied\r\n", 1},
      {"DEL NOTHING.*", "File not found\r\n", 1},
      {"DEL DIR", "Access denied\r\n", 1},
      {"REN KEEP.DAT KEPT.DAT", "", 0},
      {"RENAME NOTE.TXT KEPT.DAT", "Duplicate file name or file not found\r\n", 1},
      {"REN GONE.DAT X.DAT", "Duplicate file name or file not found\r\n", 1},
      {"REN *.DAT *.OLD", "", 0},
      {"REN NOTE.TXT C:\\DIR\\NOTE.TXT", "Invalid parameter\r\n", 1},
  };
  for (const auto& t : cases) {
    ran r = run(t.line);
    EXPECT_EQ(r.out, t.out) << t.line;
    EXPECT_EQ(r.exit_code, t.code) << t.line;
  }
  EXPECT_FALSE(exists(c + "/X1.TMP"));
  EXPECT_FALSE(exists(c + "/X2.TMP"));
  EXPECT_TRUE(exists(c + "/LOCKED.TMP"));
  EXPECT_TRUE(exists(c + "/Dir"));
  EXPECT_EQ(read(c + "/KEPT.OLD"), "k");
  EXPECT_TRUE(exists(c + "/NOTE.TXT"));
}

TEST_F(doscmd, directories_and_drives) {
  write(d + "/F.TXT", "f");
  // The rows form one session, because the current drive and directories persist between calls. RD
  // WORK fails while INNER is inside it and succeeds once that is gone. "CD D:" shows the
  // directory of D: without going there; it takes "d:" to switch drives.
  struct { const char* line; const char* out; int code; } cases[] = {
      {"MD WORK", "", 0},
      {"MD WORK", "Unable to create directory\r\n", 1},
      {"CD WORK", "", 0},
      {"CD", "C:\\WORK\r\n", 0},
      {"MKDIR INNER", "", 0},
      {"CD..", "", 0},
      {"CD", "C:\\\r\n", 0},
      {"CD NOWHERE", "Invalid directory\r\n", 1},
      {"RD WORK", "Invalid path, not directory,\r\nor directory not empty\r\n", 1},
      {"RMDIR WORK\\INNER", "", 0},
      {"RD WORK", "", 0},
      {"CD D:", "D:\\\r\n", 0},
      {"CD Q:", "Invalid drive\r\n", 1},
      {"d:", "", 0},
      {"CD", "D:\\\r\n", 0},
      {"TYPE F.TXT", "f", 0},
      {"Q:", "Invalid drive\r\n", 1},
      {"C:", "", 0},
  };
  for (const auto& t : cases) {
    ran r = run(t.line);
    EXPECT_EQ(r.out, t.out) << t.line;
    EXPECT_EQ(r.exit_code, t.code) << t.line;
  }
  EXPECT_FALSE(exists(c + "/WORK"));
  // Drives are numbered from 0 for A:, so 2 is C:, where the last row returned.
  EXPECT_EQ(current_drive(), 2);
}

TEST_F(doscmd, set_changes_the_carried_environment) {
  // The name is stored in upper case, while the value keeps its case and its blank.
  EXPECT_EQ(run("SET name=Ann Lee").exit_code, 0);
  std::string value;
  ASSERT_TRUE(dos_getenv("NAME", value));
  EXPECT_EQ(value, "Ann Lee");
  // The variable also has to be in the host environment under the ERC_ENV_ prefix, where child
  // processes inherit it.
  EXPECT_STREQ(std::getenv("ERC_ENV_NAME"), "Ann Lee");
  EXPECT_EQ(run("ECHO %name%").out, "Ann Lee\r\n");
  EXPECT_NE(run("SET").out.find("NAME=Ann Lee\r\n"), std::string::npos);
  // An empty value removes the variable instead of storing an empty one.
  EXPECT_EQ(run("SET NAME=").exit_code, 0);
  EXPECT_FALSE(dos_getenv("NAME", value));
  ran r = run("SET NAME");
  EXPECT_EQ(r.out, "Syntax error\r\n");
  EXPECT_EQ(r.exit_code, 1);
}

TEST_F(doscmd, if_exist) {
  write(c + "/HERE.TXT", "h");
  mkdir((c + "/Sub").c_str(), 0755);
  // A condition that does not hold prints nothing and gives 0; otherwise the exit code is that of
  // the inner command, so TYPE GONE.TXT gives 1. NUL on its own exists, but behind a path it
  // exists only if the directory does, which is the usual DOS test for a directory. A missing
  // EXIST or a missing command is a syntax error.
  struct { const char* line; const char* out; int code; } cases[] = {
      {"IF EXIST HERE.TXT ECHO yes", "yes\r\n", 0},
      {"if exist c:\\here.txt echo yes", "yes\r\n", 0},
      {"IF EXIST H*.TXT ECHO yes", "yes\r\n", 0},
      {"IF EXIST GONE.TXT ECHO yes", "", 0},
      {"IF NOT EXIST GONE.TXT ECHO no", "no\r\n", 0},
      {"IF NOT EXIST HERE.TXT ECHO no", "", 0},
      {"IF EXIST HERE.TXT TYPE GONE.TXT", "File not found\r\n", 1},
      {"IF EXIST HERE.TXT IF NOT EXIST GONE.TXT ECHO both", "both\r\n", 0},
      {"IF EXIST NUL ECHO dev", "dev\r\n", 0},
      {"IF EXIST C:\\SUB\\NUL ECHO dir", "dir\r\n", 0},
      {"IF EXIST C:\\NOSUB\\NUL ECHO dir", "", 0},
      {"IF EXIST \\NUL ECHO root", "root\r\n", 0},
      {"IF HERE.TXT ECHO x", "Syntax error\r\n", 1},
      {"IF EXIST HERE.TXT", "Syntax error\r\n", 1},
  };
  for (const auto& t : cases) {
    ran r = run(t.line);
    EXPECT_EQ(r.out, t.out) << t.line;
    EXPECT_EQ(r.exit_code, t.code) << t.line;
  }
  run("IF EXIST HERE.TXT ECHO redirected> R.TXT");
  EXPECT_EQ(read(c + "/R.TXT"), "redirected\r\n");
  run("IF EXIST GONE.TXT ECHO x > S.TXT");
  EXPECT_FALSE(exists(c + "/S.TXT")) << "the redirection is the skipped command's";
}

TEST_F(doscmd, programs_run_with_their_exit_code_and_redirections) {
  mkdir((c + "/Bin").c_str(), 0755);
  // SHOW prints its arguments in brackets, so that word boundaries can be seen, and exits with the
  // first argument, or 0 if there is none.
  script(c + "/Bin/SHOW", "for a in \"$@\"; do printf '[%s]' \"$a\"; done\necho\nexit ${1:-0}\n");
  script(c + "/Bin/UPPER", "tr a-z A-Z\n");
  // SHOW.EXE has to find the host file SHOW, which has no extension. "$HOME;x" arrives unchanged,
  // so no host shell may interpret the line on the way.
  ran r = run("C:\\BIN\\SHOW.EXE 3 \"b c\" $HOME;x");
  EXPECT_EQ(r.rc, 0);
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.out, "[3][b c][$HOME;x]\n");

  write(c + "/IN.TXT", "hello\n");
  r = run("C:\\BIN\\UPPER < IN.TXT > OUT.TXT");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(read(c + "/OUT.TXT"), "HELLO\n");
  run("BIN\\SHOW 0 more >> OUT.TXT");
  EXPECT_EQ(read(c + "/OUT.TXT"), "HELLO\n[0][more]\n");
  run("BIN\\SHOW 0 printed > PRN");
  EXPECT_EQ(read(base + "/lpt1.out"), "[0][printed]\n");

  r = run("C:\\BIN\\UPPER < MISSING.TXT");
  EXPECT_EQ(r.out, "File not found\r\n");
  EXPECT_EQ(r.exit_code, 1);

  // Here rc and exit_code both carry the error. The message goes to standard output even when the
  // line redirects its output.
  for (const char* line : {"NOSUCH.EXE x", "NOSUCH > OUT2.TXT"}) {
    r = run(line);
    EXPECT_EQ(r.rc, doserr::file_not_found) << line;
    EXPECT_EQ(r.exit_code, doserr::file_not_found) << line;
    EXPECT_EQ(r.out, "Bad command or file name\r\n") << line;
  }
}

TEST_F(doscmd, comspec_picks_the_interpreter) {
  // An empty setting or a path ending in COMMAND.COM selects the built-in interpreter, whatever
  // the case, slash or drive. P: is not even mapped, so the path need not lead to a file.
  for (const char* comspec : {"", "COMMAND.COM", "c:\\dos\\command.com", "P:/Command.Com"}) {
    ran r = caught([&](exec_result& res) { return run_comspec(comspec, "ECHO built in", res); });
    EXPECT_EQ(r.rc, 0) << comspec;
    EXPECT_EQ(r.out, "built in\r\n") << comspec;
  }
  ran r = caught([&](exec_result& res) { return run_comspec("COMMAND.COM", "NOSUCH", res); });
  EXPECT_EQ(r.rc, 0) << "the interpreter itself started";
  EXPECT_EQ(r.exit_code, doserr::file_not_found);

  script(c + "/MYSHELL.COM", "for a in \"$@\"; do printf '[%s]' \"$a\"; done\nexit 4\n");
  // The interpreter receives exactly two arguments, /C and the whole line; %X%, the redirection
  // and the quotes are left for it to deal with.
  r = caught([&](exec_result& res) { return run_comspec("C:\\MYSHELL.COM", "TYPE %X% > \"a b\"", res); });
  EXPECT_EQ(r.rc, 0);
  EXPECT_EQ(r.exit_code, 4);
  EXPECT_EQ(r.out, "[/C][TYPE %X% > \"a b\"]") << "the named interpreter gets the line untouched";
  r = caught([&](exec_result& res) { return run_comspec("C:\\NONE.COM", "ECHO x", res); });
  EXPECT_EQ(r.rc, doserr::file_not_found);
}

TEST_F(doscmd, a_host_shell_sees_every_value_quoted) {
  const std::string marker = base + "/PWNED";
  setenv("ERC_ENV_X", ("it's; touch " + marker + "; echo '").c_str(), 1);
  // A host shell gets the line with DOS values already expanded: %%s becomes %s for printf, and X
  // becomes one quoted word. If its quote or semicolons took effect, touch would create the
  // marker.
  ran r = caught([&](exec_result& res) { return run_comspec("/bin/sh", "printf '%%s|' %X%; exit 5", res); });
  EXPECT_EQ(r.rc, 0);
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out, "it's; touch " + marker + "; echo '|");
  EXPECT_FALSE(exists(marker));
  // A shell that cannot be started is reported through rc.
  r = caught([&](exec_result& res) { return run_comspec("/nonexistent/sh", "true", res); });
  EXPECT_EQ(r.rc, doserr::file_not_found);
}

TEST_F(doscmd, wildcard_names) {
  struct { const char* pattern; const char* name; const char* out; } cases[] = {
      {"*.BAK", "REPORT.ERC", "REPORT.BAK"}, {"*.*", "A.TXT", "A.TXT"},   {"?X*.*", "ABC.D", "AXC.D"},
      {"NEW.*", "OLD.TXT", "NEW.TXT"},       {"*", "A.TXT", "A"},         {"X??.*", "A", "X"},
  };
  for (const auto& t : cases) EXPECT_EQ(apply_83_pattern(t.pattern, t.name), t.out) << t.pattern << " " << t.name;
}

}  // namespace
