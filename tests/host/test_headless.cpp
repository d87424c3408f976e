// Headless mode: key-script items, snaps, consumption of the script across programs, the end of the script, ERC_NOW.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/clock.h"
#include "host/keys.h"
#include "host/keyscript.h"
#include "host/process.h"
#include "host/terminal.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

using test_support::read_file;
using test_support::write_file;

// Fills the screen with blanks in attribute 7, so that a snap shows only what the test put there.
// A cell is two bytes, the character and then its attribute.
void clear_screen_buffer() {
    for (int r = 0; r < host::screen_rows; ++r)
        for (int c = 0; c < host::screen_cols; ++c) {
            host::cell(r, c)[0] = ' ';
            host::cell(r, c)[1] = 0x07;
        }
}

// Runs fn in a child process and gives its exit code (-1 when it did not
// exit normally): the end of a script ends the process.
int exit_code_of(const std::function<void()>& fn) {
    // Buffered output would be copied into the child by fork and could then be written twice.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        fn();
        // Reached only when fn returns. No test expects 99, so a missing exit shows up, and _Exit
        // keeps the child from running the rest of the test program.
        std::_Exit(99);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives a test its own directory with a script file and a screen file. The screen cells, cursor,
// beep count and loaded script belong to the host library and last as long as the process, so
// SetUp puts the screen, cursor and beeps into a known state.
class headless : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name into this buffer, so it has to be a writable array.
        char tmpl[] = "/tmp/erc-keys-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        script = dir / "keys.txt";
        screen = dir / "screen.txt";
        setenv("ERC_KEYS", script.c_str(), 1);
        setenv("ERC_SCREEN", screen.c_str(), 1);
        clear_screen_buffer();
        host::set_hw_cursor(0, 0);
        host::set_hw_cursor_shape(6, 7);
        host::snap(false);  // starts the beep count afresh
        // The snap above also wrote to the screen file, which must not exist when the test body
        // starts.
        fs::remove(screen);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Loads the text as a script and collects its keys, stopping at count or at the end of the
    // script. The count is tested first, so no key beyond it is consumed.
    std::vector<std::uint16_t> keys_of(const std::string& text, std::size_t count) {
        write_file(script, text);
        host::keyscript::load(script);
        std::vector<std::uint16_t> out;
        std::uint16_t code;
        while (out.size() < count && host::keyscript::next_key(code)) out.push_back(code);
        return out;
    }

    fs::path dir, script, screen;
};

TEST_F(headless, ItemsOfEveryKind) {
    using v = std::vector<std::uint16_t>;
    struct item_case {
        const char* script;
        v keys;
    };
    // Quoted text is UTF-8 and gives one code page 437 character per key: é becomes 0x82 and ─
    // becomes 0xC4. Hex items are taken as written, so 0x3B is a semicolon and 0x3B00 is F1.
    // Comments, blank lines, surrounding blanks and a carriage return at the end of a line yield
    // no keys.
    const item_case cases[] = {
        {"Enter\nF1\nAlt-C\n", {13, 0x3B00, 0x2E00}},
        {"\"12 Elm\"\n", {'1', '2', ' ', 'E', 'l', 'm'}},
        {"\"say \\\"hi\\\" \\\\ \xc3\xa9\"\n", {'s', 'a', 'y', ' ', '"', 'h', 'i', '"', ' ', '\\', ' ', 0x82}},
        {"\"\xe2\x94\x80\xe2\x95\x90\"\n", {0xC4, 0xCD}},
        {"0x3B00\n0x3b\n0X0F00\n", {0x3B00, 0x3B, 0x0F00}},
        {"# a comment\n\n   \nTab\r\n  Esc  \n", {9, 27}},
        {"\"\"\nEnter\n", {13}},
        {"ahead Enter\nahead \"ab\"\n", {13, 'a', 'b'}},
        {"Space\nCtrl-Home\nAlt-F12\n", {32, 0x7700, 0x8C00}},
    };
    // The limit of 100 is above the length of every case, so a surplus key also shows as a
    // mismatch.
    for (const auto& c : cases) EXPECT_EQ(keys_of(c.script, 100), c.keys) << c.script;
}

TEST_F(headless, UnknownItemsAreReportedAndSkipped) {
    // Seven items are bad and only Enter gives a key. Among the bad ones are text after a closing
    // quote, a number over 16 bits, the euro sign, which code page 437 lacks, and `ahead` with
    // nothing to type. They are reported in script order.
    EXPECT_EQ(keys_of("Bogus\n\"unclosed\n\"text\" tail\n0x12345\n0xZZ\n\"\xe2\x82\xac\"\nahead\nEnter\n", 100),
              std::vector<std::uint16_t>{13});
    EXPECT_EQ(read_file(screen),
              "-- bad key item: Bogus\n"
              "-- bad key item: \"unclosed\n"
              "-- bad key item: \"text\" tail\n"
              "-- bad key item: 0x12345\n"
              "-- bad key item: 0xZZ\n"
              "-- bad key item: \"\xe2\x82\xac\"\n"
              "-- bad key item: ahead\n");
}

TEST_F(headless, OnlyAheadItemsCountAsWaiting) {
    write_file(script, "\"ab\"\nahead \"cd\"\nsnap\nahead Enter\nTab\n");
    host::keyscript::load(script);
    std::uint16_t code;
    std::string seen;
    // The six reads take a, b, c, d, Enter and Tab, and the question is asked before each of them.
    // The seventh mark is taken after the last key, when nothing is left.
    for (int i = 0; i < 6; ++i) {
        seen += host::keyscript::key_waiting() ? 'W' : '-';
        ASSERT_TRUE(host::keyscript::next_key(code));
    }
    seen += host::keyscript::key_waiting() ? 'W' : '-';
    // a b are typed one by one; c d were typed ahead; the snap stands
    // between d and Enter, so Enter is not waiting while d is read.
    EXPECT_EQ(seen, "--WW---");
    EXPECT_EQ(code, 9);
}

TEST_F(headless, FlushDropsOnlyTypeAhead) {
    write_file(script, "ahead \"xy\"\nahead F1\nTab\nahead Esc\n");
    host::keyscript::load(script);
    // x, y and F1 are dropped. Tab is not marked `ahead`, so the flush stops there and Tab is the
    // next key.
    host::keyscript::drop_waiting();
    std::uint16_t code;
    ASSERT_TRUE(host::keyscript::next_key(code));
    EXPECT_EQ(code, 9);
}

TEST_F(headless, SnapWritesTheScreenAndBeeps) {
    host::cell(0, 0)[0] = 'A';
    host::cell(0, 79)[0] = 0xC4;
    host::cell(24, 0)[0] = 0x01;
    host::cell(24, 1)[0] = 0x00;
    // Both bells fall to the first snap, which sets the count back to zero for the second.
    host::tty_bell();
    host::tty_bell();
    host::snap(false);
    host::snap(false);
    const std::string text = read_file(screen);
    std::vector<std::string> lines;
    std::stringstream ss(text);
    for (std::string l; std::getline(ss, l);) lines.push_back(l);
    // A plain snap is 25 screen rows and a beep line, 26 lines in all. The second one is appended
    // to the same file, which makes 52.
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[0], "A" + std::string(78, ' ') + "\xe2\x94\x80");
    EXPECT_EQ(lines[1], std::string(80, ' '));
    // Character 1 is drawn as a face and character 0 as a blank, which with the 78 untouched cells
    // fills the 80 columns.
    EXPECT_EQ(lines[24], "\xe2\x98\xba " + std::string(78, ' '));
    EXPECT_EQ(lines[25], "-- beeps 2");
    EXPECT_EQ(lines[51], "-- beeps 0");
}

TEST_F(headless, SnapattrAddsAttributesAndCursor) {
    host::cell(0, 0)[1] = 0x1E;
    host::cell(0, 1)[1] = 0xF0;
    host::cell(24, 79)[1] = 0x0A;
    struct shape_case {
        int top, bottom;
        const char* name;
    };
    // The shape is given by its first and last scan line. It is hidden when the first lies below
    // the last, as in 15 to 0, or when bit 5 of the first is set, as in 0x20.
    const shape_case shapes[] = {{6, 7, "line"}, {0, 7, "block"}, {15, 0, "hidden"}, {0x20, 0x27, "hidden"}};
    host::set_hw_cursor(12, 34);
    for (const auto& s : shapes) {
        // Snaps append, so the file is removed to let the line numbers below start from zero for
        // each shape.
        fs::remove(screen);
        host::set_hw_cursor_shape(s.top, s.bottom);
        host::snap(true);
        std::vector<std::string> lines;
        std::stringstream ss(read_file(screen));
        for (std::string l; std::getline(ss, l);) lines.push_back(l);
        // One snap with attributes is also 52 lines: 25 rows of text, 25 rows of attributes, the
        // cursor line and the beep line.
        ASSERT_EQ(lines.size(), 52u);
        std::string first_row = "1EF0";
        for (int c = 2; c < 80; ++c) first_row += "07";
        EXPECT_EQ(lines[25], first_row);
        EXPECT_EQ(lines[26].size(), 160u);
        // An attribute takes two hex digits, so column 78 starts at 156 and the row ends with the
        // 07 of that cell and the 0A of column 79.
        EXPECT_EQ(lines[49].substr(156), "070A");
        EXPECT_EQ(lines[50], std::string("cursor 12 34 ") + s.name);
        EXPECT_EQ(lines[51], "-- beeps 0");
    }
}

TEST_F(headless, SnapWithoutScreenFileDoesNothing) {
    unsetenv("ERC_SCREEN");
    host::snap(true);
    // A bad item is normally reported in the screen file. With no such file the report is dropped,
    // and Enter is still delivered.
    write_file(script, "Bogus\nEnter\n");
    host::keyscript::load(script);
    std::uint16_t code;
    EXPECT_TRUE(host::keyscript::next_key(code));
    EXPECT_FALSE(fs::exists(screen));
}

TEST_F(headless, TheNextProgramContinuesTheScript) {
    write_file(script, "# start\nF1\n\"abc\"\nsnap\nahead \"d\\\"e\"\nEnter\n");
    // A program takes F1 and "a" and ends: the rest stays for the next one.
    EXPECT_EQ(exit_code_of([&] {
                  host::keyscript::load(script);
                  host::read_key();
                  host::read_key();
                  host::exit_process(0);
              }),
              0);
    // The string was used only in part, so the file now starts with what was left of it; the
    // comment and F1 are gone.
    EXPECT_EQ(read_file(script), "\"bc\"\nsnap\nahead \"d\\\"e\"\nEnter\n");
    // The next program takes b, c, the snap and d, leaving an escaped rest.
    EXPECT_EQ(exit_code_of([&] {
                  host::keyscript::load(script);
                  // Three reads give b, c and d. The snap between c and d is carried out on the
                  // way and does not count as a key.
                  for (int i = 0; i < 3; ++i) host::read_key();
                  host::exit_process(0);
              }),
              0);
    // The remaining quote has to be escaped again and `ahead` repeated, or the next program would
    // read a different item.
    EXPECT_EQ(read_file(script), "ahead \"\\\"e\"\nEnter\n");
    const std::string snaps = read_file(screen);
    // One snap writes 26 lines, so this shows that it ran once and was not left in the script to
    // run again.
    EXPECT_EQ(std::count(snaps.begin(), snaps.end(), '\n'), 26);
}

TEST_F(headless, AChildProgramContinuesTheScript) {
    write_file(script, "F1\nF2\nF3\nF4\n");
    host::keyscript::load(script);
    std::uint16_t code;
    ASSERT_TRUE(host::keyscript::next_key(code));
    // Suspending writes the unread keys to the script file for a child to use, and resuming reads
    // the file again. Rewriting the file in between plays the part of the child.
    host::suspend_terminal();
    EXPECT_EQ(read_file(script), "F2\nF3\nF4\n");
    write_file(script, "F4\n");  // the child took F2 and F3
    host::resume_terminal();
    ASSERT_TRUE(host::keyscript::next_key(code));
    EXPECT_EQ(code, 0x3E00);
    // At the end of the script next_key just returns false; it is read_key that ends the process.
    EXPECT_FALSE(host::keyscript::next_key(code));
}

TEST_F(headless, TheEndOfTheScriptEndsWithCodeThreeAndALastSnap) {
    write_file(script, "\"x\"\n");
    EXPECT_EQ(exit_code_of([&] {
                  host::keyscript::load(script);
                  // The first read returns x. The second finds the script used up and ends the
                  // process, so the loop needs no exit of its own.
                  for (;;) host::read_key();
              }),
              3);
    const std::string snaps = read_file(screen);
    EXPECT_EQ(std::count(snaps.begin(), snaps.end(), '\n'), 26);
    EXPECT_EQ(read_file(script), "");
}

// Leaves with a code that neither the default script end, 3, nor a plain return in the child, 99,
// would give.
void leave_with_seven() { host::exit_process(7); }

TEST_F(headless, TheProgramsScriptEndHandlerLeaves) {
    write_file(script, "");
    EXPECT_EQ(exit_code_of([&] {
                  host::keyscript::load(script);
                  host::set_script_end_handler(leave_with_seven);
                  host::read_key();
              }),
              7);
    EXPECT_TRUE(fs::exists(screen));  // the snap comes first
}

TEST_F(headless, PrintScreenSendsTheRowsToPrnAtTheKeyWait) {
    const fs::path prn = dir / "prn.out";
    // Alt-F12 is the print key and is handled inside read_key, so the first key the caller
    // receives is Enter, 13.
    write_file(script, "Alt-F12\nEnter\n");
    host::cell(0, 0)[0] = 0xC9;
    host::cell(24, 79)[0] = 'Z';
    EXPECT_EQ(exit_code_of([&] {
                  setenv("ERC_DEVICES", ("PRN=" + prn.string()).c_str(), 1);
                  host::keyscript::load(script);
                  // Leaving through _Exit runs no cleanup, so the printout must already be in the
                  // file when read_key returns.
                  std::_Exit(host::read_key() == 13 ? 0 : 1);
              }),
              0);
    const std::string printed = read_file(prn);
    // Each of the 25 rows is 80 characters followed by carriage return and line feed, 82 bytes.
    // The printer gets the raw code page byte 0xC9, not the UTF-8 text that a snap writes.
    ASSERT_EQ(printed.size(), 25u * 82u);
    EXPECT_EQ(printed.substr(0, 1), "\xc9");
    EXPECT_EQ(printed.substr(80, 2), "\r\n");
    EXPECT_EQ(printed.substr(25 * 82 - 3), "Z\r\n");
}

// Each cleanup appends its digit, so the number records the order: the second followed by the
// first gives 21.
int cleanup_order = 0;
void cleanup_first() { cleanup_order = cleanup_order * 10 + 1; }
void cleanup_second() {
    cleanup_order = cleanup_order * 10 + 2;
    host::exit_process(5);  // a failing cleanup ending again only continues the shutdown
}
// Registered first and therefore run last, it turns the recorded order into the exit code of the
// child.
void cleanup_report() { std::_Exit(cleanup_order == 21 ? 40 : 41); }

TEST(process, CleanupsRunInReverseOrderOnce) {
    EXPECT_EQ(exit_code_of([] {
                  host::at_exit(cleanup_report);
                  host::at_exit(cleanup_first);
                  host::at_exit(cleanup_second);
                  // Registering the same function again adds nothing and keeps its earlier place.
                  // The run is second, first, report, giving 21; a repeated call would have given
                  // 121.
                  host::at_exit(cleanup_first);
                  host::exit_process(0);
              }),
              40);
}

TEST(process, HangupRunsTheHandlerAtTheKeyWait) {
    EXPECT_EQ(exit_code_of([] {
                  host::install_hangup_signals();
                  host::set_hangup_handler([] { host::exit_process(9); });
                  // The signal itself must not kill the child, or exit_code_of would return -1.
                  // With a handler set the exit code is the handler's, and without one, as in the
                  // SIGHUP case, it is 1.
                  raise(SIGTERM);
                  host::check_hangup();
              }),
              9);
    EXPECT_EQ(exit_code_of([] {
                  host::install_hangup_signals();
                  raise(SIGHUP);
                  host::check_hangup();
              }),
              1);
}

TEST(clock, FixedTimeParsing) {
    struct time_case {
        const char* text;
        bool ok;
        host::dos_time t;
    };
    // The text must have exactly this form: a blank in place of T, missing seconds or a trailing Z
    // fail. Month 13 and hour 24 are out of range, and 1980 is the first year that DOS dates can
    // hold.
    const time_case cases[] = {
        {"2024-03-15T09:05:07", true, {2024, 3, 15, 9, 5, 7}},
        {"1980-01-01T00:00:00", true, {1980, 1, 1, 0, 0, 0}},
        {"2024-13-01T00:00:00", false, {}},
        {"2024-03-15 09:05:07", false, {}},
        {"2024-03-15T24:00:00", false, {}},
        {"2024-03-15T09:05", false, {}},
        {"2024-03-15T09:05:07Z", false, {}},
        {"1979-12-31T23:59:59", false, {}},
    };
    for (const auto& c : cases) {
        host::dos_time t{};
        ASSERT_EQ(host::parse_fixed_time(c.text, t), c.ok) << c.text;
        // The fields are compared only for accepted texts; for refused ones nothing is asked of t.
        if (c.ok) {
            EXPECT_TRUE(t.year == c.t.year && t.month == c.t.month && t.day == c.t.day && t.hour == c.t.hour &&
                        t.minute == c.t.minute && t.second == c.t.second)
                << c.text;
        }
    }
}

TEST(clock, NowFollowsErcNow) {
    // A child process keeps ERC_NOW, and the fixed clock it causes, away from the other tests.
    EXPECT_EQ(exit_code_of([] {
                  setenv("ERC_NOW", "2031-07-04T17:30:45", 1);
                  const host::dos_time t = host::now();
                  std::_Exit(host::time_is_fixed() && t.year == 2031 && t.month == 7 && t.day == 4 && t.hour == 17 &&
                                     t.minute == 30 && t.second == 45
                                 ? 0
                                 : 1);
              }),
              0);
}

}  // namespace
