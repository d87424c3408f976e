// Tests of the printer description reader: structure and syntax errors with their lines, the settings, the sample file, loading one printer, the printer for a block.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/dospath.h"
#include "print/printer_desc.h"
#include "support/files.h"

namespace {

using print::pak_error;
using print::printer_table;

// With n of 0 the result is empty. The string must bring its own line end for the copies to become
// separate lines.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// With the defaults a description is 15 lines long: name, device, eleven printer strings, numbers
// and "*". The line numbers expected below rest on that length. The helper does not count the
// strings, so callers can pass too few or too many.
std::string desc(const std::string& name, const std::string& strings = repeat("C 13\n", 11),
                 const std::string& numbers = "N 0 0 0 0\n") {
  return "T " + name + "\nT LPT1\n" + strings + numbers + "*\n";
}

// A small valid file, part by part. Its lines: V 1, configurations 2-6,
// "*" 7, settings 8-12, "*" 13, one description 14-28 (strings 16-26,
// numbers 27), "*" 29, the name lists from 30.
struct pcd_parts {
  // Five entries are required; a first number of 0 marks an entry as empty, so here one printer is
  // configured, with description 1.
  std::string configs = "N 1 0 0 0\n" + repeat("N 0 0 0 0\n", 4);
  // The five settings in fixed order: stage, copies, queuing, page order and programs.
  std::string settings = "T D\nT 1\nT N\nT N\nT N\n";
  std::string descs = desc("P1");
  // Four lists, each with its own "*": output types, an unused list, feeds and papers. The first
  // and third also decide which modifiers the printer strings further up may carry; with one name
  // each, 0 is the one valid digit.
  std::string names = "T Out\n*\nT x\n*\nT Feed\n*\nT Paper\n*\n";

  // The "*" after the first three parts is added here, so a replaced part must leave it out; the
  // names bring their own.
  std::string text() const { return "V 120188\n" + configs + "*\n" + settings + "*\n" + descs + "*\n" + names; }
};

// Replaces the configurations and keeps the other parts valid, so that an error can come from
// nowhere else. Another number of lines moves the parts that follow.
pcd_parts with_configs(std::string s) {
  pcd_parts p;
  p.configs = std::move(s);
  return p;
}
pcd_parts with_settings(std::string s) {
  pcd_parts p;
  p.settings = std::move(s);
  return p;
}
pcd_parts with_descs(std::string s) {
  pcd_parts p;
  p.descs = std::move(s);
  return p;
}
// The name lists are the last part; replacing them leaves the lines up to 29 where they are.
pcd_parts with_names(std::string s) {
  pcd_parts p;
  p.names = std::move(s);
  return p;
}

// A name for the error messages; the tests that use it parse text from memory.
constexpr const char* file = "C:\\PAK\\TAVO.PCD";

struct bad_case {
  const char* what;
  std::string text;
  int code;
  int line;
};

TEST(PrinterDescErrors, EachStructureAndSyntaxErrorNamesItsLine) {
  // One string short of the required eleven, so a case can put its own faulty line before or after
  // them.
  const std::string strings10 = repeat("C 13\n", 10);
  // Too few configurations give code 2 at the "*" found too early, too many give code 9 at the
  // extra line. A twelfth printer string gives 2 instead, because the numbers line is expected
  // there. The eleventh description starts on 14 + 10 * 15 = 164. In the name lists the fifteenth
  // output type stands on 30 + 14 = 44 and the hundredth paper, after six lines of shorter lists,
  // on 36 + 99 = 135.
  const std::vector<bad_case> cases = {
      {"empty file", "", 2, 0},
      {"no version line", "N 1 0 0 0\n", 18, 1},
      {"unknown version", "V 12o188\n", 19, 1},
      {"end after version", "V 120188\n", 1, 1},
      {"end among the configurations", "V 120188\nN 1 0 0 0\n", 1, 2},
      {"four configurations", with_configs(repeat("N 1 0 0 0\n", 4)).text(), 2, 6},
      {"six configurations", with_configs(repeat("N 1 0 0 0\n", 6)).text(), 9, 7},
      {"configuration of three numbers", with_configs("N 1 0 0\n" + repeat("N 0 0 0 0\n", 4)).text(), 17, 2},
      {"configuration of five numbers", with_configs("N 1 0 0 0 0\n" + repeat("N 0 0 0 0\n", 4)).text(), 17, 2},
      {"configuration of eleven numbers",
       with_configs("N 1 0 0 0 0 0 0 0 0 0 0\n" + repeat("N 0 0 0 0\n", 4)).text(), 16, 2},
      {"string in a configuration", with_configs("N 1 0 \"x\" 0\n" + repeat("N 0 0 0 0\n", 4)).text(), 5, 2},
      {"T among the configurations", with_configs("T x\n" + repeat("N 0 0 0 0\n", 4)).text(), 2, 2},
      {"modifier on a configuration", with_configs("N1 1 0 0 0\n" + repeat("N 0 0 0 0\n", 4)).text(), 22, 2},
      {"stage outside the list", with_settings("T X\nT 1\nT N\nT N\nT N\n").text(), 4, 8},
      {"stage empty", with_settings("T\nT 1\nT N\nT N\nT N\n").text(), 4, 8},
      {"lock without its word", with_settings("T L\nT 1\nT N\nT N\nT N\n").text(), 6, 8},
      {"lock glued to its value", with_settings("T LF\nT 1\nT N\nT N\nT N\n").text(), 6, 8},
      {"copies zero", with_settings("T D\nT 0\nT N\nT N\nT N\n").text(), 15, 9},
      {"copies a letter", with_settings("T D\nT X\nT N\nT N\nT N\n").text(), 15, 9},
      {"copies locked at zero", with_settings("T D\nT L 0\nT N\nT N\nT N\n").text(), 15, 9},
      {"queuing outside the list", with_settings("T D\nT 1\nT F\nT N\nT N\n").text(), 4, 10},
      {"order outside the list", with_settings("T D\nT 1\nT N\nT Q\nT N\n").text(), 4, 11},
      {"programs outside the list", with_settings("T D\nT 1\nT N\nT N\nT F\n").text(), 4, 12},
      {"setting of another type", with_settings("N 1\nT 1\nT N\nT N\nT N\n").text(), 2, 8},
      {"four settings", with_settings("T D\nT 1\nT N\nT N\n").text(), 2, 12},
      {"six settings", with_settings("T D\nT 1\nT N\nT N\nT N\nT N\n").text(), 9, 13},
      {"description of another type", with_descs("N 0 0 0 0\n").text(), 2, 14},
      {"device of another type", with_descs("T P1\nS LPT1\n" + repeat("C 13\n", 11) + "N 0 0 0 0\n*\n").text(), 2,
       15},
      {"printer string of type P", with_descs(desc("P1", "P 1 0\n" + strings10)).text(), 2, 16},
      {"printer string of type T", with_descs(desc("P1", strings10 + "T x\n")).text(), 2, 26},
      {"ten printer strings", with_descs(desc("P1", strings10)).text(), 2, 26},
      {"twelve printer strings", with_descs(desc("P1", strings10 + "C 1\nC 2\n")).text(), 2, 27},
      {"bad token in a string", with_descs(desc("P1", "C abc\n" + strings10)).text(), 4, 16},
      {"string cut off", with_descs(desc("P1", "C \"abc\n" + strings10)).text(), 6, 16},
      {"modifier beyond the output types", with_descs(desc("P1", "C1 13\n" + strings10)).text(), 23, 16},
      {"modifier beyond the feeds", with_descs(desc("P1", "C0/1 13\n" + strings10)).text(), 23, 16},
      {"numbers of three", with_descs(desc("P1", repeat("C 13\n", 11), "N 0 0 0\n")).text(), 17, 27},
      {"character in the numbers", with_descs(desc("P1", repeat("C 13\n", 11), "N 'X' 0 0 0\n")).text(), 5, 27},
      {"no end after the numbers", with_descs("T P1\nT LPT1\n" + repeat("C 13\n", 11) + "N 0 0 0 0\nT x\n").text(), 9,
       28},
      {"eleven descriptions", with_descs(repeat(desc("P"), 11)).text(), 21, 14 + 10 * 15},
      {"fifteen output types", with_names(repeat("T o\n", 15) + "*\nT x\n*\nT f\n*\nT p\n*\n").text(), 9, 44},
      {"fifteen of the unused names", with_names("T o\n*\n" + repeat("T x\n", 15) + "*\nT f\n*\nT p\n*\n").text(), 9,
       46},
      {"fifteen feeds", with_names("T o\n*\nT x\n*\n" + repeat("T f\n", 15) + "*\nT p\n*\n").text(), 9, 48},
      {"a hundred papers", with_names("T o\n*\nT x\n*\nT f\n*\n" + repeat("T p\n", 100) + "*\n").text(), 9, 135},
      {"number line among the names", with_names("T o\nN 1\n*\nT x\n*\nT f\n*\nT p\n*\n").text(), 2, 31},
      {"end inside the papers", with_names("T o\n*\nT x\n*\nT f\n*\nT p\n").text(), 1, 36},
      {"overlong line", with_names("; " + std::string(130, 'x') + "\n").text(), 3, 30},
  };
  for (const bad_case& c : cases) {
    // A new table for each case, so nothing can be left from the case before.
    printer_table t;
    const pak_error e = print::parse_printer_config(c.text, file, t);
    EXPECT_EQ(e.code, c.code) << c.what;
    EXPECT_EQ(e.line, c.line) << c.what;
    EXPECT_EQ(e.message, print::errmsg_text(c.code, c.line, file)) << c.what;
    // A failed read leaves no printer configured, even where the entries themselves were correct
    // and the error came much later.
    EXPECT_EQ(t.configured(), 0) << c.what;
    // The papers are the last list in the file, so this also covers an error in the middle of
    // them.
    EXPECT_TRUE(t.papers.empty()) << c.what;
  }
}

// The largest and smallest files that must pass: ten descriptions or none, fourteen names in the
// first three lists, 99 papers, or four empty lists. The last case shows the types a printer
// string may have, B, C, S, W and Z, while P and T are refused above.
TEST(PrinterDescErrors, LimitsThemselvesRead) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"ten descriptions", with_descs(repeat(desc("P"), 10)).text()},
      {"no description", with_descs("").text()},
      {"fourteen names in three lists, 99 papers",
       with_names(repeat("T o\n", 14) + "*\n" + repeat("T x\n", 14) + "*\n" + repeat("T f\n", 14) + "*\n" +
                  repeat("T p\n", 99) + "*\n")
           .text()},
      {"empty name lists", with_names("*\n*\n*\n*\n").text()},
      {"modifiers within the names", with_descs(desc("P1", "C0/0 13\n" + repeat("C 13\n", 10))).text()},
      {"every printer string type", with_descs(desc("P1", "B X.PRN\nC 1\nS DIR\nW A.EXE\nZ B.EXE\n" +
                                                           repeat("C 13\n", 6)))
                                        .text()},
  };
  for (const auto& [what, text] : cases) {
    printer_table t;
    const pak_error e = print::parse_printer_config(text, file, t);
    EXPECT_FALSE(e) << what << ": " << e.message;
  }
}

// The first letter of a setting decides, and its case does not matter. A leading word that begins
// with L locks the value after it, which is then stored in lower case: "L F" gives 'f', while "f"
// gives 'F'. Copies have no case, so their lock is kept in copies_f as 'L' or 'N'. Queuing and
// programs store another letter than the one written: Q or S becomes 'N', and N becomes 'F'.
TEST(PrinterDescSettings, LettersLocksAndTheirStoredForms) {
  struct settings_case {
    const char* lines;
    print::print_defaults want;
  };
  // stage_f, copies, copies_f, queue_f, order_f, spawn_f
  const std::vector<settings_case> cases = {
      {"T D\nT 1\nT N\nT N\nT N\n", {'D', '1', 'N', 'F', 'N', 'F'}},
      {"T L F\nT 9\nT Q\nT A\nT S\n", {'f', '9', 'N', 'N', 'A', 'N'}},
      {"T f\nT L 3\nT L Q\nT L I\nT L N\n", {'F', '3', 'L', 'n', 'i', 'f'}},
      {"T l d\nT lock 5\nT Lock N\nT i\nT Locked s\n", {'d', '5', 'L', 'f', 'I', 'n'}},
      {"T Draft\nT 2 copies\nT Queue\nT Normal\nT Spawn\n", {'D', '2', 'N', 'N', 'N', 'N'}},
  };
  for (const settings_case& c : cases) {
    printer_table t;
    // The defaults of the other parts are valid, so a failure here lies in the five setting lines.
    const pak_error e = print::parse_printer_config(with_settings(c.lines).text(), file, t);
    ASSERT_FALSE(e) << c.lines << e.message;
    const print::print_defaults& d = t.defaults;
    EXPECT_EQ(d.stage_f, c.want.stage_f) << c.lines;
    // The number of copies is kept as a character, '1' and not 1.
    EXPECT_EQ(d.copies, c.want.copies) << c.lines;
    EXPECT_EQ(d.copies_f, c.want.copies_f) << c.lines;
    EXPECT_EQ(d.queue_f, c.want.queue_f) << c.lines;
    EXPECT_EQ(d.order_f, c.want.order_f) << c.lines;
    EXPECT_EQ(d.spawn_f, c.want.spawn_f) << c.lines;
  }
}

TEST(PrinterDescTable, ConfiguredPrintersAreTheLeadingEntries) {
  // Counting stops at the first empty entry: in the first case four filled entries follow it, and
  // the result is still 0.
  const std::vector<std::pair<std::string, int>> cases = {
      {"N 0 0 0 0\nN 1 0 0 0\nN 1 0 0 0\nN 1 0 0 0\nN 1 0 0 0\n", 0},
      {"N 1 0 0 0\nN 0 0 0 0\nN 1 0 0 0\nN 1 0 0 0\nN 1 0 0 0\n", 1},
      {repeat("N 1 0 0 0\n", 5), 5},
  };
  for (const auto& [configs, want] : cases) {
    printer_table t;
    ASSERT_FALSE(print::parse_printer_config(with_configs(configs).text(), file, t));
    EXPECT_EQ(t.configured(), want) << configs;
  }
  // An entry naming a description the file does not have keeps no name.
  printer_table t;
  ASSERT_FALSE(print::parse_printer_config(with_configs("N 7 0 0 0\n" + repeat("N 0 0 0 0\n", 4)).text(), file, t));
  // The entry still counts as configured, because its number 7 is not 0; a missing description
  // does not empty it.
  EXPECT_EQ(t.configured(), 1);
  EXPECT_EQ(t.config(1).name, "");
}

TEST(PrinterDescTable, OneDescriptionAtATime) {
  // The second description has four different numbers, so that a mix-up of the fields they go to
  // would be noticed.
  const std::string two = with_descs(desc("First") + desc("Second", repeat("C 1\n", 11), "N 65 4 2 9\n")).text();
  print::printer_desc d;
  // Descriptions count from 1. The limits are passed in by the caller, here one output type and
  // one feed.
  ASSERT_FALSE(print::parse_printer_desc(two, file, 2, {1, 1}, d));
  EXPECT_EQ(d.name, "Second");
  EXPECT_EQ(d.check_char, 65);
  EXPECT_EQ(d.left_margin, 4);
  EXPECT_EQ(d.printer_type, 2);
  EXPECT_EQ(d.unused, 9);
  // Index 10 is the last of the eleven strings; its text is the type letter followed by the byte
  // 1.
  EXPECT_EQ(d.strings[10].text, "C\x01");

  // The "*" that ends the descriptions stands where the third would begin.
  const pak_error e = print::parse_printer_desc(two, file, 3, {1, 1}, d);
  EXPECT_EQ(e.code, 1);
  EXPECT_EQ(e.line, 44);
  // The failed call empties the description, which still held "Second".
  EXPECT_TRUE(d.name.empty());
  // Numbers further past the end, and a file without descriptions, give the same code 1.
  EXPECT_EQ(print::parse_printer_desc(two, file, 4, {1, 1}, d).code, 1);
  EXPECT_EQ(print::parse_printer_desc(with_descs("").text(), file, 1, {1, 1}, d).code, 1);
}

// Each test gets a temporary drive C: with a copy of the sample file, and its configuration
// already read into table_. The drive map has to be set up before the file is read, since path_ is
// a DOS path. A failed read in SetUp stops the test before its body runs.
class PrinterDescFile : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = test_support::make_temp_dir("pcd");
    std::filesystem::create_directories(root_ / "PAK");
    std::filesystem::copy_file(std::filesystem::path(ERC_FIXTURES) / "pcd" / "TAVO.PCD", root_ / "PAK" / "TAVO.PCD");
    ::setenv("ERC_DRIVES", ("C=" + root_.string()).c_str(), 1);
    host::dos_reset();
    host::dos_init();
    ASSERT_FALSE(print::read_printer_config(path_, table_));
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
  // Written in lower case although the file is TAVO.PCD; the table and the messages repeat the
  // path as it was given.
  const std::string path_ = "C:\\PAK\\tavo.pcd";
  printer_table table_;
};

TEST_F(PrinterDescFile, SampleReadsIntoTheTable) {
  const printer_table& t = table_;
  EXPECT_EQ(t.file, path_);
  EXPECT_EQ(t.configured(), 3);
  EXPECT_EQ(t.config(1).description, 1);
  EXPECT_EQ(t.config(1).paper, 1);
  EXPECT_EQ(t.config(1).output_type, 3);
  EXPECT_EQ(t.config(1).name, "Office laser");
  EXPECT_EQ(t.config(1).device, "LPT1");  // written "LPT1:"
  EXPECT_EQ(t.config(2).feed, 1);
  EXPECT_EQ(t.config(2).device, "LPT2");
  EXPECT_EQ(t.config(3).device, "C:\\APPR\\TEMP\\REPORT.PRN");
  // An entry with description 0 is empty and has no name.
  EXPECT_EQ(t.config(4).description, 0);
  EXPECT_EQ(t.config(4).name, "");

  // Lower case means that the stage is locked to final; the order below is in upper case and so
  // can be changed.
  EXPECT_EQ(t.defaults.stage_f, 'f');
  EXPECT_EQ(t.defaults.copies, '2');
  EXPECT_EQ(t.defaults.copies_f, 'N');
  EXPECT_EQ(t.defaults.queue_f, 'F');
  EXPECT_EQ(t.defaults.order_f, 'A');
  EXPECT_EQ(t.defaults.spawn_f, 'N');

  EXPECT_EQ(t.output_types, (std::vector<std::string>{"None", "File media", "Printer", "Page printer"}));
  EXPECT_EQ(t.unused_names, (std::vector<std::string>{"Unused 1"}));
  EXPECT_EQ(t.feed_name(t.config(2).feed), "Tractor");
  EXPECT_EQ(t.paper_name(t.config(2).paper), "Pre-printed forms");
  // The sample has no fourth paper; a number outside the list gives an empty name instead of
  // reading past its end.
  EXPECT_EQ(t.paper_name(4), "");
  EXPECT_EQ(t.feed_name(-1), "");
  // The limits are the lengths of the name lists, so four output types allow the modifiers 0 to 3.
  EXPECT_EQ(t.limits().output_types, 4);
  EXPECT_EQ(t.limits().feeds, 2);
  // Reading the configuration makes no printer current; that takes a call of loadpt.
  EXPECT_EQ(t.current_number, 0);
}

// loadpt reads one description into t.current and records its number. Each later load replaces the
// one before, so the order of the calls in this test matters.
TEST_F(PrinterDescFile, LoadptMakesADescriptionCurrent) {
  printer_table& t = table_;
  ASSERT_FALSE(print::loadpt(path_, 1, t));
  EXPECT_EQ(t.current_number, 1);
  EXPECT_EQ(t.current.name, "Office laser");
  EXPECT_EQ(t.current.device, "LPT1");
  // The literal is split so that "E" does not become part of the hex escape.
  EXPECT_EQ(t.current.strings[print::pstr::job_start].text, "C\x1b" "E");
  // A printer string without data keeps its type letter, so its text is not empty.
  EXPECT_EQ(t.current.strings[2].text, "C");
  EXPECT_EQ(t.current.strings[print::pstr::before_mark].text, "CHPLJ");
  EXPECT_EQ(t.current.printer_type, print::page_printer);
  EXPECT_EQ(t.current.left_margin, 5);
  // The page order comes from the printer and not from the 'A' in the defaults of the sample.
  EXPECT_EQ(t.current.page_order(), 'I');

  ASSERT_FALSE(print::loadpt(path_, 2, t));
  EXPECT_EQ(t.current.name, "Tractor feed dot matrix");
  EXPECT_EQ(t.current.check_char, 88);
  EXPECT_EQ(t.current.printer_type, print::continuous_printer);
  // The modifiers 1 and 2 set bits 1 and 2 of the mask.
  EXPECT_EQ(t.current.strings[print::pstr::job_end].output_types, 0b110);
  // data() gives the string without the leading type letter that text has.
  EXPECT_EQ(t.current.strings[print::pstr::job_end].data(), "\x0c");
  EXPECT_EQ(t.current.strings[print::pstr::head_right].output_types, 0b10);
  EXPECT_EQ(t.current.page_order(), 0);  // only page printers take an order

  ASSERT_FALSE(print::loadpt(path_, 3, t));
  EXPECT_EQ(t.current.strings[print::pstr::job_end].text, "WC:\\APPR\\BIN\\STAMP.EXE &FILE&");
  EXPECT_EQ(t.current.strings[print::pstr::mark].text, "CN");

  // A failed load leaves no printer current.
  const pak_error e = print::loadpt(path_, 4, t);
  EXPECT_EQ(e.message, "Premature end of file. {L64 [C:\\PAK\\tavo.pcd]}");
  EXPECT_EQ(t.current_number, 0);
  EXPECT_TRUE(t.current.name.empty());
}

TEST_F(PrinterDescFile, FatalErrorsOfTheReaders) {
  // Valid numbers are 1 to 10, the most descriptions a file may hold. Others are refused with a
  // message of their own and code 0, because they are no fault of a line in the file.
  for (int n : {0, 11, -1}) {
    const pak_error e = print::loadpt(path_, n, table_);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.message, "loadpt() Bad config table value? location=" + std::to_string(n));
  }
  // Both readers report a missing file with the same text, which names loadpaper() whichever of
  // them was called.
  EXPECT_EQ(print::loadpt("C:\\PAK\\NONE.PCD", 1, table_).message, "loadpaper() Paper file [C:\\PAK\\NONE.PCD] not found");
  printer_table t;
  const pak_error e = print::read_printer_config("C:\\PAK\\NONE.PCD", t);
  EXPECT_EQ(e.message, "loadpaper() Paper file [C:\\PAK\\NONE.PCD] not found");
  EXPECT_EQ(t.configured(), 0);
}

// config_for_block picks the page type that fits the stage, draft or final, and looks for a
// printer with that paper. The result in wanted is the printer to change to, or 0 to stay with the
// selected one. With printer 1 selected and final type 2 it is 2; with final type 1 it is 0, since
// printer 1 already has that paper.
TEST_F(PrinterDescFile, PrinterForABlock) {
  struct block_case {
    const char* what;
    char stage;
    int selected;
    std::int16_t draft, final_;
    int wanted;
  };
  // Papers of the sample: printer 1 paper 1, printer 2 paper 2, printer 3
  // paper 3; the empty entries 4 and 5 carry paper 0.
  const std::vector<block_case> cases = {
      {"selected printer has the paper", 'F', 1, 2, 1, 0},
      {"another printer has it", 'F', 1, 1, 2, 2},
      {"draft takes the draft page type", 'D', 1, 3, 1, 3},
      {"locked stage letter", 'f', 2, 0, 3, 3},
      {"no printer has it: the current one stays", 'F', 2, 0, 9, 0},
      {"empty entries are no printers", 'F', 1, 0, 0, 0},
  };
  for (const block_case& c : cases) {
    print::pak_block b;
    b.draft_ptype = c.draft;
    b.final_ptype = c.final_;
    // Starts at a value that is no valid answer, so a call that leaves wanted unset fails the
    // comparison.
    int wanted = -1;
    // Finding no printer with the paper is not an error; the call succeeds and wanted becomes 0.
    EXPECT_FALSE(print::config_for_block(table_, b, c.stage, c.selected, wanted)) << c.what;
    EXPECT_EQ(wanted, c.wanted) << c.what;
  }
  print::pak_block b;
  int wanted = -1;
  // A stage letter that is neither draft nor final is an error, and its text names config_ok().
  EXPECT_EQ(print::config_for_block(table_, b, 'X', 1, wanted).message, "config_ok()");
  EXPECT_EQ(table_.printer_for_paper(3), 3);
  // Paper 0 finds nothing, although the empty entries 4 and 5 carry that number; 0 stands for no
  // printer.
  EXPECT_EQ(table_.printer_for_paper(0), 0);
}

}  // namespace
