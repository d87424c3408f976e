// Tests of the PAK reader: line syntax, tokens, structure errors with their line numbers, a sample PAK file, the page orders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/dospath.h"
#include "print/pak_file.h"
#include "support/files.h"

namespace {

using print::pak_error;
using print::pak_table;

// Modifier digits count from 0, so output types 0-6 and feeds 0-2 are accepted; "A7" and "P1,3"
// below are the first values outside.
const print::modifier_limits limits{7, 3};  // seven output-type names, three feeds

// Ends each string with LF, the last one too, so the result can be followed directly by the "*"
// that block() adds.
std::string lines(std::initializer_list<std::string> ls) {
  std::string out;
  for (const std::string& l : ls) out += l + "\n";
  return out;
}

// The version and title lines every PAK starts with, then `body`.
std::string pak(const std::string& body) { return "V 120188\nT Test pack\n" + body; }

std::string block(const std::string& commands, const std::string& numbers = "N 1 1 0 0 0") {
  return "T Page\n" + numbers + "\n" + commands + "*\n";
}

// Parses from memory: the path is the name that errors carry, and the file need not exist.
pak_error parse(const std::string& text, pak_table& t) {
  return print::parse_pak(text, "C:\\PAK\\TEST.PAK", limits, t);
}

struct bad_case {
  const char* what;
  std::string text;
  int code;
  int line;
};

TEST(PakErrors, EachStructureAndSyntaxErrorNamesItsLine) {
  // One block more than the limit of 105, each four lines long: T, N, P and "*".
  const std::string many_blocks = [] {
    std::string s;
    for (int i = 0; i < 106; ++i) s += block("P 1 0\n");
    return s;
  }();
  // One command more than the limit of 34 in a block.
  const std::string many_commands = [] {
    std::string s;
    for (int i = 0; i < 35; ++i) s += "P 1 0\n";
    return s;
  }();
  const std::vector<bad_case> cases = {
      {"empty file", "", 2, 0},
      {"only comments", "; nothing\n\n", 2, 2},
      {"no version line", "T Title\n", 18, 1},
      {"lower-case v is a comment", "v 120188\nT Title\n", 18, 2},
      {"unknown version", "V 12o188\nT x\n", 19, 1},
      {"end after version", "V 120188\n", 1, 1},
      {"title of wrong type", "V 120188\nN 1 1 1 1 1\n", 2, 2},
      {"block title of wrong type", pak("P 1 0\n"), 2, 3},
      {"end after block title", pak("T Page\n"), 1, 3},
      {"N line missing", pak("T Page\nP 1 0\n"), 2, 4},
      {"four numbers", pak(block("", "N 1 1 0 0")), 17, 4},
      {"six numbers", pak(block("", "N 1 1 0 0 0 0")), 17, 4},
      {"eleven numbers", pak(block("", "N 1 1 0 0 0 0 0 0 0 0 0")), 16, 4},
      {"string on an N line", pak(block("", "N 1 1 0 0 \"x\"")), 5, 4},
      {"copies zero", pak(block("", "N 1 0 0 0 0")), 10, 4},
      {"copies negative", pak(block("", "N 1 65535 0 0 0")), 10, 4},
      {"end inside a block", pak("T Page\nN 1 1 0 0 0\nP 1 0\n"), 1, 5},
      {"T inside a block", pak("T Page\nN 1 1 0 0 0\nT Other\n*\n"), 2, 5},
      {"N inside a block", pak("T Page\nN 1 1 0 0 0\nN 1 1 0 0 0\n*\n"), 2, 5},
      {"V inside a block", pak("T Page\nN 1 1 0 0 0\nV 120188\n*\n"), 2, 5},
      {"106 blocks", pak(many_blocks), 11, 3 + 105 * 4},
      {"35 commands", pak(block(many_commands)), 12, 5 + 34},
      {"A line of six bytes", pak(block("A 1 2 3 4 5 6\n")), 14, 5},
      {"line of 120 with its end", pak("; " + std::string(118, 'x') + "\n"), 3, 3},
      {"bad token", pak(block("C abc\n")), 4, 5},
      {"letters in a decimal number", pak(block("C 1A\n")), 4, 5},
      {"text after the H", pak(block("C 1BH2\n")), 4, 5},
      {"foreign letter in a number", pak(block("C 12z\n")), 4, 5},
      {"two characters in quotes", pak(block("C 'ab'\n")), 4, 5},
      {"character cut off", pak(block("C 'a\n")), 6, 5},
      {"string cut off", pak(block("C \"abc\n")), 6, 5},
      {"number on an I line", pak(block("I \"Y\" 1 \"x\"\n")), 5, 5},
      {"character on a J line", pak(block("J \"N\" 'a' \"==\" \"b\" \"x\"\n")), 5, 5},
      {"modifier on a G line", pak(block("G1 x\n")), 22, 5},
      {"modifier on a T line", "V 120188\nTitle\n", 22, 2},
      {"output type 7 of seven names", pak(block("A7 1 2 3 4 5 6 7 8\n")), 23, 5},
      {"feed 3 of three names", pak(block("P1,3 1 0\n")), 23, 5},
  };
  for (const bad_case& c : cases) {
    pak_table t;
    const pak_error e = parse(c.text, t);
    EXPECT_EQ(e.code, c.code) << c.what;
    EXPECT_EQ(e.line, c.line) << c.what;
    EXPECT_EQ(e.file, "C:\\PAK\\TEST.PAK") << c.what;
    // The message must be the one errmsg_text builds from the same code, line and path, so the two
    // cannot drift apart.
    EXPECT_EQ(e.message, print::errmsg_text(c.code, c.line, "C:\\PAK\\TEST.PAK")) << c.what;
    // After an error the table holds no blocks, even where 105 good ones came before the faulty
    // line.
    EXPECT_TRUE(t.blocks.empty()) << c.what;
  }
}

// The counterpart of the limit errors above: the same texts one step smaller must load. The line
// length is judged without its end, so 119 characters pass with LF and with CR LF. Ctrl-Z ends the
// file, so "garbage" after it is not parsed as a line.
TEST(PakErrors, LimitsThemselvesLoad) {
  std::string blocks105, commands34;
  for (int i = 0; i < 105; ++i) blocks105 += block("P 1 0\n");
  for (int i = 0; i < 34; ++i) commands34 += "P 1 0\n";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"105 blocks", pak(blocks105)},
      {"34 commands", pak(block(commands34))},
      {"A line of seven bytes", pak(block("A 1 2 3 4 5 6 7\n"))},
      {"line of 119 and LF", pak("; " + std::string(117, 'x') + "\n")},
      {"line of 119 and CR LF", pak("; " + std::string(117, 'x') + "\r\n")},
      {"version ??????", "V ??????\nT x\n"},
      {"lower-case version letters", "V 120188\nT x\n"},
      {"no blocks at all", "V 071387\nT x\n"},
      {"text after Ctrl-Z", pak(block("P 1 0\n")) + "\x1a" + "garbage\n"},
  };
  for (const auto& [what, text] : cases) {
    pak_table t;
    const pak_error e = parse(text, t);
    // A pak_error converts to false when nothing went wrong, which is why the results are tested
    // directly.
    EXPECT_FALSE(e) << what << ": " << e.message;
  }
}

TEST(PakErrors, WrongVersionListsTheAcceptedOnes) {
  pak_table t;
  // The fourth character of the version is the letter o, not a zero; one wrong character is enough
  // for a refusal.
  const pak_error e = parse("V 12o188\nT x\n", t);
  EXPECT_EQ(e.message, "Wrong file version. {L1 [C:\\PAK\\TEST.PAK]}");
  // The list of accepted versions travels apart from the message, so the message keeps the same
  // form as for other errors.
  EXPECT_EQ(e.preface,
            "Print version: 120188\n\nPAK/PCD files. Version numbers that will work:\n"
            "    ??????\n    071387\n    091687\n    092687\n    100787\n    110787\n    120188\n");
}

// The texts are compared to the letter, spelling included. errmsg_text ends with the line and the
// file, as in {L5 [file]}; pak_errmsg_text gives block and command instead, as in {B0 C3 [file]}.
TEST(PakErrors, MessageTexts) {
  EXPECT_EQ(print::errmsg_text(1, 5, "C:\\PAK\\X.PAK"), "Premature end of file. {L5 [C:\\PAK\\X.PAK]}");
  EXPECT_EQ(print::errmsg_text(3, 2, "f"), "Line to long. {L2 [f]}");
  EXPECT_EQ(print::errmsg_text(14, 2, "f"), "PAK Type A line # of agrs wrong. {L2 [f]}");
  EXPECT_EQ(print::errmsg_text(20, 0, "f"), "No find ?0.PAK or ?-A.PAK. {L0 [f]}");
  EXPECT_EQ(print::errmsg_text(21, 9, "f"), "To many printers defined. {L9 [f]}");
  EXPECT_EQ(print::errmsg_text(23, 9, "f"), "Line type modifier out of range. {L9 [f]}");
  // Codes run from 1 to 23; a number outside gives the bare function name instead of a text.
  for (int bad : {0, 24, -1}) EXPECT_EQ(print::errmsg_text(bad, 1, "f"), "errmsg()");
  EXPECT_EQ(print::pak_errmsg_text(1, 0, 3, "f"), "Bad I line. {B0 C3 [f]}");
  EXPECT_EQ(print::pak_errmsg_text(2, 1, 2, "f"), "propak() Wrong line type. {B1 C2 [f]}");
  EXPECT_EQ(print::pak_errmsg_text(3, 2, 4, "f"), "Label missing. {B2 C4 [f]}");
  EXPECT_EQ(print::pak_errmsg_text(4, 0, 0, "f"), "Bad J line. {B0 C0 [f]}");
  // This second list has codes 1 to 4, so 0 and 5 are the nearest values outside it.
  for (int bad : {0, 5}) EXPECT_EQ(print::pak_errmsg_text(bad, 1, 1, "f"), "pak_errmsg()");
}

TEST(PakTokens, NumberFormsGiveTheSameByte) {
  // Decimal, a trailing H, a leading 0x and both together are accepted in either case, with
  // leading zeros: hex 1B is 1 * 16 + 11 = 27.
  for (const char* n : {"27", "1BH", "1bh", "0x1b", "0X1B", "001BH", "0x1bH"}) {
    std::string bytes;
    const int rc = print::read_bytes(n, bytes);
    ASSERT_EQ(rc, 0) << n;
    EXPECT_EQ(bytes, "\x1b") << n;
  }
  std::vector<std::int16_t> numbers;
  // Numbers are kept in 16 signed bits, so they wrap: 65535 becomes -1, 65536 becomes 0 and 32768
  // becomes -32768.
  ASSERT_EQ(print::read_numbers("65535 65536 0x7fff 32768", 10, numbers), 0);
  EXPECT_EQ(numbers, (std::vector<std::int16_t>{-1, 0, 32767, -32768}));
}

TEST(PakTokens, CharactersStringsAndDoubledQuotes) {
  std::string bytes;
  // A doubled quote inside a string stands for one quote, 256 keeps its low byte 0, and the empty
  // string adds nothing.
  ASSERT_EQ(print::read_bytes("'A' \"a\"\"b\" 256 \"\" 10", bytes), 0);
  // The length 6 is given because the result holds a zero byte, where a plain literal would end.
  EXPECT_EQ(bytes, std::string("Aa\"b\0\n", 6));
  std::string joined;
  ASSERT_EQ(print::read_strings("\"Y\" \"C:\\A B.TXT\" \"\"", joined), 0);
  // Byte 0x7F stands between the strings, so the empty third one leaves nothing after the last
  // separator. The literal is split because "C" would otherwise be read as another hex digit of
  // the escape.
  EXPECT_EQ(joined, "Y\x7f" "C:\\A B.TXT\x7f");
}

TEST(PakLines, ModifiersCleaningAndComments) {
  // Six lines: the first two are comments, the others differ in modifiers, blanks and line ends.
  const std::string text = "\tV 1\n;x\nP12 3 0\nC1/2\t 27  \nP 1\r\nCx2 1\n";
  print::pak_reader r(text, "F", limits);
  print::pak_line l;
  ASSERT_EQ(r.next(l), 0);  // a tab first is a comment: the type must be the first character
  EXPECT_EQ(l.type, 'P');
  EXPECT_EQ(r.line_number(), 3);
  EXPECT_EQ(l.data, "3 0");
  // Digits straight after the type letter are output types, one bit for each: 1 and 2 set bits 1
  // and 2, giving 0b110.
  EXPECT_EQ(l.output_types, 0b110);
  EXPECT_EQ(l.feeds, 0);
  ASSERT_EQ(r.next(l), 0);
  // Tabs and blanks around the data are removed.
  EXPECT_EQ(l.data, "27");
  EXPECT_EQ(l.output_types, 0b10);
  // The digit after the separator is a feed: 2 sets bit 2, giving 0b100.
  EXPECT_EQ(l.feeds, 0b100);
  ASSERT_EQ(r.next(l), 0);
  // The CR before the LF is not part of the data.
  EXPECT_EQ(l.data, "1");
  // Without modifiers the mask is 0, not a mask with the bits of every output type set.
  EXPECT_EQ(l.output_types, 0);
  ASSERT_EQ(r.next(l), 0);
  EXPECT_EQ(l.output_types, 0);
  // The letter x works as the separator here, as "/" did above; with no digit before it the output
  // types stay 0.
  EXPECT_EQ(l.feeds, 0b100);
  // The end of the text is -1, apart from the positive error codes, and does not advance the line
  // counter.
  EXPECT_EQ(r.next(l), -1);
  EXPECT_EQ(r.line_number(), 6);
}

TEST(PakLines, LongLineIsRefusedNotSplit) {
  // One overlong line is one error, however long, and the counter moves by one.
  const std::string text = "V 120188\n" + std::string(300, 'C') + "\nT x\n";
  print::pak_reader r(text, "F", limits);
  print::pak_line l;
  ASSERT_EQ(r.next(l), 0);
  EXPECT_EQ(r.next(l), 3);
  EXPECT_EQ(r.line_number(), 2);
  // After the refusal the reader stands at the start of the following line and can go on.
  ASSERT_EQ(r.next(l), 0);
  EXPECT_EQ(l.type, 'T');
  EXPECT_EQ(r.line_number(), 3);
}

// A command is stored as its type letter followed by the converted data. Labels keep their first
// word, so ":top  rest", "G   top" and "L top x" all end in "top" and can be matched; the colon
// after a device name is dropped, and S keeps its text as written.
TEST(PakCommands, StoredForms) {
  pak_table t;
  const pak_error e = parse(pak(block(lines({
                                "X 0 \"bye\"",
                                "X 256",
                                "C 27 0 65",
                                "D LPT1:",
                                "D",
                                ":top  rest",
                                "G   top",
                                "L top x",
                                "I \"Y\" \"C:\\A.TXT\" \"top\"",
                                "S COPY A B",
                                "P 12",
                                ": spaced",
                            }))),
                            t);
  ASSERT_FALSE(e) << e.message;
  ASSERT_EQ(t.blocks.size(), 1u);
  const auto& c = t.blocks[0].commands;
  ASSERT_EQ(c.size(), 12u);
  // Exit code 0 is stored as 0xFF and exit_code() turns it back into 0. The literal is split so
  // that the "b" of "bye" is not taken into the hex escape.
  EXPECT_EQ(c[0].text, "X\xff" "bye");
  EXPECT_EQ(c[0].exit_code(), 0);
  EXPECT_EQ(c[0].exit_message(), "bye");
  // 256 wraps to 0 and is therefore stored as 0xFF too.
  EXPECT_EQ(c[1].text, "X\xff");
  // The zero in the middle is data, so commands must be handled by length and not as C strings.
  EXPECT_EQ(c[2].text, std::string("C\x1b\0A", 4));
  EXPECT_EQ(c[3].text, "DLPT1");
  EXPECT_EQ(c[4].text, "D");
  EXPECT_EQ(c[5].text, ":top");
  EXPECT_EQ(c[6].text, "Gtop");
  EXPECT_EQ(c[7].text, "Ltop");
  EXPECT_EQ(c[8].strings(), (std::vector<std::string_view>{"Y", "C:\\A.TXT", "top"}));
  EXPECT_EQ(c[9].text, "SCOPY A B");
  EXPECT_EQ(c[10].byte(0), 12);
  // The line gave one number; the second one reads as 0.
  EXPECT_EQ(c[10].byte(1), 0);
  EXPECT_EQ(c[11].text, ":spaced");
}

// Gives each test its own directory that plays drive C:, with a copy of the sample PAK in it.
// ERC_DRIVES is set before dos_reset and dos_init, so that the new drive map is made from it.
class PakFile : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = test_support::make_temp_dir("pak");
    std::filesystem::create_directories(root_ / "PAK");
    std::filesystem::copy_file(std::filesystem::path(ERC_FIXTURES) / "pak" / "ERC91-A.PAK",
                               root_ / "PAK" / "ERC91-A.PAK");
    ::setenv("ERC_DRIVES", ("C=" + root_.string()).c_str(), 1);
    host::dos_reset();  // a fresh drive map for each test
    host::dos_init();
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

TEST_F(PakFile, SamplePakLoadsIntoItsBlocks) {
  pak_table t;
  // The path is in lower case while the file's name is in upper case: the lookup ignores case, as
  // DOS does.
  const pak_error e = print::loadpak("C:\\PAK\\erc91-a.pak", limits, 'N', t);
  ASSERT_FALSE(e) << e.message;
  EXPECT_EQ(t.title, "Full Report (laser)");
  ASSERT_EQ(t.blocks.size(), 3u);

  const auto& letter = t.blocks[0];
  EXPECT_EQ(letter.title, "Letter of Transmittal");
  EXPECT_FALSE(letter.hidden);
  // The first number of the N line is the block's place in the alternate order, used at the end of
  // this test.
  EXPECT_EQ(letter.ord, 2);
  ASSERT_EQ(letter.commands.size(), 3u);
  EXPECT_EQ(letter.commands[0].text, "{Put letterhead paper in the printer");
  EXPECT_EQ(letter.commands[1].text, "A\x01\x02\x03\x04\x05\x06\x07\x08");
  EXPECT_EQ(letter.commands[2].text, std::string("P\x01\0", 3));

  const auto& invoice = t.blocks[1];
  EXPECT_TRUE(invoice.hidden);
  // Place 0 means that the block has no part in the alternate order.
  EXPECT_EQ(invoice.ord, 0);
  EXPECT_EQ(invoice.commands[0].text, "EC:\\APPR\\LOG.TXT &FILE& invoiced");

  const auto& page = t.blocks[2];
  EXPECT_EQ(page.title, "Page 1 of the form");
  EXPECT_EQ(page.rep, 2);
  EXPECT_EQ(page.draft_ptype, 2);
  EXPECT_EQ(page.final_ptype, 2);
  ASSERT_EQ(page.commands.size(), 11u);
  // The literal is split because "E" is a hex digit and would join the escape before it.
  EXPECT_EQ(page.commands[0].text, "C\x1b" "E\x1b&\x1b");
  EXPECT_EQ(page.commands[0].output_types, 0b110);
  EXPECT_EQ(page.commands[1].output_types, 0b1000);
  EXPECT_EQ(page.commands[1].feeds, 0b10);
  EXPECT_EQ(page.commands[2].text, ":again");
  EXPECT_EQ(page.commands[4].strings(), (std::vector<std::string_view>{"N", "C:\\TEMP\\SKIP.FLG", "done"}));
  EXPECT_EQ(page.commands[5].strings().size(), 5u);
  EXPECT_EQ(page.commands[8].text, "DLPT1");
  EXPECT_EQ(page.commands[9].text, "D");
  EXPECT_EQ(page.commands[10].exit_code(), 0);
  EXPECT_EQ(page.commands[10].exit_message(), "Done printing");

  // Alternate order: ord 1 first, then ord 2; the invoice (ord 0) is dropped.
  ASSERT_FALSE(print::loadpak("C:\\PAK\\ERC91-A.PAK", limits, 'a', t));
  // The same table is loaded again: the new blocks replace the old three instead of being added to
  // them.
  ASSERT_EQ(t.blocks.size(), 2u);
  EXPECT_EQ(t.blocks[0].title, "Page 1 of the form");
  EXPECT_EQ(t.blocks[1].title, "Letter of Transmittal");
}

TEST_F(PakFile, HeaderAndMissingFiles) {
  std::optional<print::pak_header> h;
  ASSERT_FALSE(print::read_pak_header("C:\\PAK\\ERC91-A.PAK", limits, h));
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(h->title, "Full Report (laser)");
  EXPECT_EQ(h->final_ptype, 1);

  // For the header a missing file is no error; the result is emptied, although h still held the
  // header read above.
  EXPECT_FALSE(print::read_pak_header("C:\\PAK\\ERC91-B.PAK", limits, h));
  EXPECT_FALSE(h.has_value());

  pak_table t;
  const pak_error e = print::loadpak("C:\\PAK\\ERC91-B.PAK", limits, 'N', t);
  // loadpak does treat a missing file as an error, but one outside the numbered list: the code is
  // 0 and the message says what happened.
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.message, "loadpak() PAK file [C:\\PAK\\ERC91-B.PAK] not found");
}

// The header reader goes no further than the N line of the first block. Zero copies and a later
// block full of errors therefore pass here, though parse_pak refuses both.
TEST(PakHeader, ChecksOnlyWhatTheMenuNeeds) {
  struct hcase {
    const char* what;
    std::string text;
    int code;
  };
  const std::vector<hcase> cases = {
      {"copies not judged", pak("T p\nN 1 0 0 0 7\n"), 0},
      {"bad block after the first ignored", pak("T p\nN 1 1 0 0 7\nQ\nV\n"), 0},
      {"title not T", "V 120188\nH x\n", 2},
      {"no block", pak(""), 1},
      {"block title not T or H", pak("N 1 1 0 0 7\n"), 2},
      {"no N line", pak("T p\nP 1 0\n"), 2},
      {"short N line", pak("T p\nN 1 1 0 0\n"), 17},
      {"bad version", "V 1\n", 19},
  };
  for (const hcase& c : cases) {
    print::pak_header h;
    const pak_error e = print::parse_pak_header(c.text, "F", limits, h);
    EXPECT_EQ(e.code, c.code) << c.what;
    if (!c.code) {
      // The fifth number of the N line is the final page type; it is checked where the header was
      // read without error.
      EXPECT_EQ(h.final_ptype, 7) << c.what;
    }
  }
}

// Builds blocks titled B1, B2 and so on with the given places in the alternate order, applies the
// order and returns the titles left. The blocks have no commands, which the parser accepts.
std::vector<std::string> titles_after(const std::vector<int>& ords, char order) {
  std::string body;
  for (std::size_t i = 0; i < ords.size(); ++i)
    body += "T B" + std::to_string(i + 1) + "\nN " + std::to_string(ords[i]) + " 1 0 0 0\n*\n";
  pak_table t;
  EXPECT_FALSE(print::parse_pak(pak(body), "F", limits, t));
  EXPECT_FALSE(print::set_pakorder(t, order));
  std::vector<std::string> out;
  for (const auto& b : t.blocks) out.push_back(b.title);
  return out;
}

TEST(PakOrder, NormalInverseAlternate) {
  using v = std::vector<std::string>;
  EXPECT_EQ(titles_after({2, 0, 1}, 'N'), (v{"B1", "B2", "B3"}));
  EXPECT_EQ(titles_after({2, 0, 1}, 'I'), (v{"B3", "B2", "B1"}));
  EXPECT_EQ(titles_after({5}, 'I'), (v{"B1"}));
  // The order letter may be in lower case. With four blocks there is no middle one that keeps its
  // place.
  EXPECT_EQ(titles_after({1, 2, 3, 4}, 'i'), (v{"B4", "B3", "B2", "B1"}));
  // The numbers are places: {2, 0, 1} puts B3 first and B1 second and drops B2, which has 0.
  EXPECT_EQ(titles_after({2, 0, 1}, 'A'), (v{"B3", "B1"}));
  EXPECT_EQ(titles_after({3, 1, 2}, 'A'), (v{"B2", "B3", "B1"}));
  EXPECT_EQ(titles_after({1, 2, 3}, 'A'), (v{"B1", "B2", "B3"}));
  // The table ends at the first block left out, as when the order was made.
  EXPECT_EQ(titles_after({1, 0, 3}, 'A'), (v{"B1"}));
  // With no block in first place the table ends at once and is empty.
  EXPECT_EQ(titles_after({0, 0}, 'A'), (v{}));

  pak_table t;
  // An unknown order letter is refused even when the table has no blocks.
  const pak_error e = print::set_pakorder(t, 'Q');
  EXPECT_EQ(e.message, "set_pakorder()");
}

}  // namespace
