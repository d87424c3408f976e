// Compressed drawing files: code table, run-length layer, LZW packing, round trips, damaged streams and cf handles on DOS files.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "console/fatal.h"
#include "exchange/lzw.h"
#include "exchange/lzw_layer.h"
#include "exchange/lzw_runlength.h"
#include "exchange/lzw_stream.h"
#include "exchange/lzw_table.h"
#include "host/dospath.h"
#include "support/files.h"

namespace {

using exchange::lzw_table;

// Bytes are given as ints so that values above 127 and zeros can be listed; a string literal would
// end at its first zero.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s.push_back(static_cast<char>(b));
  return s;
}

// The seed fixes the sequence, so a failing case comes back on the next run.
std::string random_bytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(gen() & 0xFF);
  return s;
}

// The LZW layer alone, without the run-length layer above it.
struct encoded {
  std::string bytes;
  // Read before the close, so it tells how full the encoder's table is after the last character
  // went in.
  int table_count = 0;  // when all was written
};

// Closing writes the code that is still held back, so the bytes are complete only after close().
encoded lzw_only_encode(std::string_view data) {
  encoded e;
  auto s = exchange::lzwc_stream::open(std::make_unique<exchange::memory_sink>(e.bytes), "wb");
  // The unsigned loop variable hands bytes above 127 over as 128 to 255; a signed char would make
  // them negative.
  for (unsigned char c : data) s->lzwcPutChar(c);
  e.table_count = s->table().count();
  s->close();
  return e;
}

struct decoded {
  std::string data;
  bool error = false;
};

// A negative character ends the loop both at the end of the data and at damage. Only error(),
// asked afterwards, tells the two apart.
decoded lzw_only_decode(std::string_view stored) {
  auto s = exchange::lzwc_stream::open(std::make_unique<exchange::memory_source>(stored), "rb");
  decoded d;
  for (int c; (c = s->get_char()) >= 0;) {
    d.data.push_back(static_cast<char>(c));
    // Stops after 16,777,217 bytes, so a decoder that found no end would fail the comparison and
    // not fill the memory.
    if (d.data.size() > (1u << 24)) break;
  }
  d.error = s->error();
  return d;
}

// Mode "wb" stores run counts as one byte and puts 'T' in the header; "wa" stores them as two hex
// digits and puts 'F' there.
std::string rl_encode(std::string_view data, const char* mode = "wb") {
  std::string out;
  auto s = exchange::rl_stream::open(std::make_unique<exchange::memory_sink>(out), mode);
  for (unsigned char c : data) s->put_char(c);
  s->close();
  return out;
}

// ---- code table ----

TEST(LzwTable, SingleCharactersSitAtTheirHashUnlessTaken) {
  const lzw_table t;
  // A new table already holds the 256 single characters, which have the prefix -1. A code is the
  // number of the slot its string sits in.
  EXPECT_EQ(t.count(), 256);
  // '1' = 0x31: 0xFFFF ^ 0x31 = 0xFFCE; 0xFFCE * 0x9E37 mod 65536 = 0x1942; >> 4 = 0x194.
  EXPECT_EQ(lzw_table::hash(-1, '1'), 0x194);
  EXPECT_EQ(t.lookup(-1, '1'), 0x194);
  // 0xFF: 0xFF00 * 0x9E37 mod 65536 = 0xC900, slot 0xC90; an earlier
  // character holds it, so 0xFF takes the next free slot.
  EXPECT_EQ(lzw_table::hash(-1, 0xFF), 0xC90);
  // The slot must be held by another character, otherwise the expected 0xC91 below would not show
  // a collision at all.
  EXPECT_TRUE(t.occupied(0xC90));
  EXPECT_NE(t.at(0xC90).suffix, 0xFF);
  EXPECT_EQ(t.lookup(-1, 0xFF), 0xC91);
  // Bit 12 of the shifted prefix folds into bit 0: 0x800 << 1 = 0x1000 -> 0x1001;
  // 0x1001 * 0x9E37 mod 65536 = 0x0E37; >> 4 = 0xE3.
  EXPECT_EQ(lzw_table::hash(0x800, 0), 0xE3);
  // Characters moved on by a collision must still be found, and a single character is its own
  // first character.
  for (int c = 0; c < 256; ++c) {
    const int code = t.lookup(-1, c);
    ASSERT_GE(code, 0) << c;
    EXPECT_EQ(t.at(code).first, c);
  }
}

TEST(LzwTable, FillsUpAfter3840StringsAndStaysFull) {
  lzw_table t;
  const int a = t.lookup(-1, 'a');
  t.AddToTable(a, 'b');
  t.AddToTable(a, 'b');  // present: nothing added
  EXPECT_EQ(t.count(), 257);
  const int ab = t.lookup(a, 'b');
  ASSERT_GE(ab, 0);
  // A string takes over the first character of its prefix, so "ab" answers 'a' without a walk back
  // along the prefixes.
  EXPECT_EQ(t.at(ab).first, 'a');

  // The list starts with "ab", which is in the table already, so its size can be compared with all
  // 4096 - 256 = 3840 free slots.
  std::vector<std::pair<int, int>> added{{a, 'b'}};
  // Only occupied slots serve as prefixes, with up to 16 suffixes each; slots filled further on
  // become prefixes in their turn. The lookup keeps strings that are already present out of the
  // list, and both loops stop as soon as the table is full.
  for (int prefix = 0; t.count() < lzw_table::size; ++prefix)
    for (int c = 0; c < 16 && t.count() < lzw_table::size; ++c)
      if (t.occupied(prefix) && t.lookup(prefix, c) < 0) {
        t.AddToTable(prefix, c);
        added.emplace_back(prefix, c);
      }
  EXPECT_EQ(added.size(), 3840u);
  EXPECT_EQ(t.count(), 4096);
  for (auto [p, c] : added) EXPECT_GE(t.lookup(p, c), 0);
  // Adding to a full table is silently ignored, and strings that came in earlier keep their codes.
  t.AddToTable(ab, 'z');
  EXPECT_EQ(t.count(), 4096);
  EXPECT_EQ(t.lookup(ab, 'z'), -1);
}

// ---- run-length layer ----

TEST(LzwRunLength, WritesRunsAsTheFormatWants) {
  // The header is the version in two hex digits (0x10 is 16), the escape byte in two hex digits
  // (0xFF) and the letter for the kind of counts.
  const std::string hdr = "10ffT";
  // A run takes three bytes: escape, count, character. Three equal bytes gain nothing by it, so
  // runs begin at four. A count ends at 255, which splits 300 into 255 + 45 and leaves the last of
  // 256 bytes as a plain one. The escape byte itself is written as a run even when it stands
  // alone.
  struct {
    const char* name;
    std::string data;
    std::string expected;
  } cases[] = {
      {"empty", "", hdr},
      {"three equal bytes plainly", "aaa", hdr + "aaa"},
      {"four equal bytes as a run", "aaaab", hdr + bytes({0xFF, 4, 'a'}) + "b"},
      {"one escape byte", bytes({0xFF}), hdr + bytes({0xFF, 1, 0xFF})},
      {"300 bytes as 255 and 45", std::string(300, 'x'), hdr + bytes({0xFF, 255, 'x', 0xFF, 45, 'x'})},
      {"255 then one", std::string(256, 'x'), hdr + bytes({0xFF, 255, 'x'}) + "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(rl_encode(c.data), c.expected) << c.name;

  // Hex counts: a run needs five, counts are two lower-case digits.
  EXPECT_EQ(rl_encode("aaaa", "wa"), "10ffFaaaa");
  // 26 is 0x1a, so the digits '1' and 'a' are the count and the second 'a' is the repeated
  // character.
  EXPECT_EQ(rl_encode(std::string(26, 'a'), "wa"), "10ffF" + bytes({0xFF, '1', 'a', 'a'}));
}

TEST(LzwRunLength, ReadsHeadersAndRuns) {
  // A bad header makes open give null, while damage after the header shows only on reading: the
  // data before it is delivered first, then the error is set. Hex digits are accepted in both
  // cases, so "0A" means 10, though the writer uses small letters.
  struct {
    const char* name;
    std::string stored;
    bool opens;
    std::string data;
    bool error;
  } cases[] = {
      {"byte counts", "10ffT" + bytes({0xFF, 3, 'q'}) + "z", true, "qqqz", false},
      {"count 0 gives one", "10ffT" + bytes({0xFF, 0, 'q'}), true, "q", false},
      {"hex counts, upper case", "10FFF" + bytes({0xFF, '0', 'A', 'k'}), true, std::string(10, 'k'), false},
      {"another escape byte", "1041Ta" + bytes({0x41, 2, 'b'}), true, "abb", false},
      {"older version", "0fffTx", true, "x", false},
      {"version above 16", "11ffTx", false, "", false},
      {"bad header letter", "10ffXx", false, "", false},
      {"no hex digit", "1gffTx", false, "", false},
      {"short header", "10ff", false, "", false},
      {"cut after escape", "10ffTa" + bytes({0xFF}), true, "a", true},
      {"cut after count", "10ffTa" + bytes({0xFF, 7}), true, "a", true},
      {"bad hex count", "10ffFa" + bytes({0xFF, 'z', '1', 'c'}), true, "a", true},
  };
  for (const auto& c : cases) {
    auto s = exchange::rl_stream::open(std::make_unique<exchange::memory_source>(c.stored), "rb");
    ASSERT_EQ(s != nullptr, c.opens) << c.name;
    // A refused header leaves no stream to read from.
    if (!s) continue;
    std::string got;
    for (int ch; (ch = s->get_char()) >= 0;) got.push_back(static_cast<char>(ch));
    EXPECT_EQ(got, c.data) << c.name;
    EXPECT_EQ(s->error(), c.error) << c.name;
    EXPECT_EQ(s->get_char(), -1) << c.name;  // flags stay set
  }
}

TEST(LzwModes, OnlyReadOrWriteWithTheirLetters) {
  std::string out;
  // Opening for reading works even on an empty sink, because the LZW layer has no header of its
  // own to check. The run-length layer checks its header in open, so only its writing modes are
  // tried here.
  for (const char* mode : {"r", "rb", "w", "wb"})
    EXPECT_NE(exchange::lzwc_stream::open(std::make_unique<exchange::memory_sink>(out), mode), nullptr) << mode;
  for (const char* mode : {"", "ra", "a", "r+", "wbx", "x"})
    EXPECT_EQ(exchange::lzwc_stream::open(std::make_unique<exchange::memory_sink>(out), mode), nullptr) << mode;
  // "wa" is accepted by this layer alone, since only run counts have a hex form.
  for (const char* mode : {"w", "wb", "wa"})
    EXPECT_NE(exchange::rl_stream::open(std::make_unique<exchange::memory_sink>(out), mode), nullptr) << mode;
  for (const char* mode : {"", "wt", "a", "wbb"})
    EXPECT_EQ(exchange::rl_stream::open(std::make_unique<exchange::memory_sink>(out), mode), nullptr) << mode;
}

// ---- LZW packing ----

TEST(LzwCoding, EmptyDataIsTheHeaderInFiveCodes) {
  // "10ffT": no pair of characters repeats, so the codes are the slots of
  // the single characters: '1' 0x194, '0' 0xB77 (0xFFCF * 0x9E37 -> 0xB779),
  // 'f' 0x57D (0xFF99 -> 0x57DF) twice, 'T' 0x77B (0xFFAB -> 0x77BD).
  // Pairs: 94 (1<<4|B) 77, 7D (5<<4|5) 7D; the odd fifth code ends with two bytes: 7B 70.
  const std::string expected = bytes({0x94, 0x1B, 0x77, 0x7D, 0x55, 0x7D, 0x7B, 0x70});
  // The run-length layer writes its five header characters even for empty data, so the full path
  // and the LZW layer fed with "10ffT" must give the same bytes.
  EXPECT_EQ(exchange::lzw_compress(""), expected);
  EXPECT_EQ(lzw_only_encode("10ffT").bytes, expected);
  // The old content shows that decompressing replaces the string and does not append to it.
  std::string data = "junk";
  EXPECT_TRUE(exchange::lzw_decompress(expected, data));
  EXPECT_EQ(data, "");
}

TEST(LzwCoding, RepeatedCharacterUsesTheStringJustAdded) {
  // 'A' sits at 0x35D. "AAAA": A out, AA added; AA found, AA out, AAA added; A out at close.
  // AA: 0x35D << 1 = 0x6BA (bit 12 clear), ^ 'A' = 0x6FB, * 0x9E37 -> 0x69E4, slot 0x69E.
  const std::string expected = bytes({0x5D, 0x36, 0x9E, 0x5D, 0x30});
  EXPECT_EQ(lzw_only_encode("AAAA").bytes, expected);
  // The decoder meets 0x69E before it has added that string. After "A" the code can only mean the
  // previous string plus its own first character, "AA".
  const decoded d = lzw_only_decode(expected);
  EXPECT_EQ(d.data, "AAAA");
  EXPECT_FALSE(d.error);
}

TEST(LzwCoding, CodeDefinedByTheStepThatUsesItDecodes) {
  // "ABABABA" becomes the codes for A, B, AB and ABA. The encoder adds ABA in the step that writes
  // AB and uses it at once, while the decoder is still one string behind.
  for (const std::string s : {"ABABABA", "AAAAAAA", "ABABABABABABAB", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}) {
    const decoded d = lzw_only_decode(lzw_only_encode(s).bytes);
    EXPECT_EQ(d.data, s);
    EXPECT_FALSE(d.error) << s;
  }
}

// ---- round trips through both layers ----

TEST(LzwRoundTrip, DataOfEveryKindComesBackUnchanged) {
  std::string all_bytes;
  for (int i = 0; i < 256; ++i) all_bytes.push_back(static_cast<char>(i));
  std::string escapes;
  // Three of every seven bytes are the escape byte. At i = 252 to 254 the byte 255 follows, which
  // is 0xFF too and makes that run four long, so runs on both sides of the usual limit occur.
  for (int i = 0; i < 700; ++i) escapes += (i % 7 < 3) ? '\xFF' : static_cast<char>(i);
  std::string pattern;
  for (int i = 0; i < 100000; ++i) pattern += "abcab"[i % 5];
  // A block of 539 bytes and 100 items of 90 bytes, nearly all zero. A letter every 37 bytes
  // leaves runs of 36 zeros between.
  std::string drawing_like(539 + 100 * 90, '\0');
  for (std::size_t i = 0; i < drawing_like.size(); i += 37) drawing_like[i] = static_cast<char>('A' + i % 26);
  struct {
    const char* name;
    std::string data;
  } cases[] = {
      {"empty", ""},
      {"one byte", "x"},
      {"one escape byte", "\xFF"},
      {"text", "The subject is a two-storey house of 1450 square feet.\r\nGarage 480.\r\n"},
      {"all byte values", all_bytes},
      {"escape bytes in short runs", escapes},
      {"random past the full table", random_bytes(200000, 7)},
      {"long run", std::string(300000, 'a')},
      {"repeating pattern", pattern},
      {"mostly zeros", drawing_like},
  };
  for (const auto& c : cases) {
    const std::string stored = exchange::lzw_compress(c.data);
    std::string back;
    EXPECT_TRUE(exchange::lzw_decompress(stored, back)) << c.name;
    // Comparing inside EXPECT_TRUE keeps a failure message down to the two sizes; EXPECT_EQ would
    // print up to 300000 bytes.
    EXPECT_TRUE(back == c.data) << c.name << ": " << back.size() << " of " << c.data.size() << " bytes";
  }
}

TEST(LzwRoundTrip, BothSidesGoOnWithAFullTable) {
  // Random bytes rarely repeat a string, so 60000 of them add far more than the 3840 strings that
  // fit. Encoder and decoder must stop adding at the same string, or their codes would drift
  // apart.
  const std::string data = random_bytes(60000, 11);
  const encoded e = lzw_only_encode(data);
  // Confirms that the table did fill up; otherwise the decoding below would test nothing new.
  EXPECT_EQ(e.table_count, 4096);
  const decoded d = lzw_only_decode(e.bytes);
  EXPECT_FALSE(d.error);
  EXPECT_TRUE(d.data == data);
}

// ---- damaged streams ----

TEST(LzwDamaged, TruncatedStreamGivesAnErrorOrAShorterPrefix) {
  // The 600 escape bytes become three runs of 255, 255 and 90, so some cuts fall within run
  // records.
  std::string data = random_bytes(3000, 3) + std::string(600, '\xFF') + "tail text tail text";
  const std::string stored = exchange::lzw_compress(data);
  // Every length short of the full one is tried. Whatever comes out must be a true beginning of
  // the data, also where the cut itself goes unnoticed.
  for (std::size_t n = 0; n < stored.size(); ++n) {
    std::string back;
    const bool ok = exchange::lzw_decompress(std::string_view(stored).substr(0, n), back);
    ASSERT_LT(back.size(), data.size()) << n;
    ASSERT_EQ(data.compare(0, back.size(), back), 0) << n;
    // The five header codes take 5 * 12 = 60 bits, so the last one is complete only with the
    // eighth byte.
    if (n < 8) {
      EXPECT_FALSE(ok) << n;  // the run-length header is incomplete
    }
  }
}

TEST(LzwDamaged, CodeOfAnEmptySlotIsAnError) {
  // A fresh table equals the one a decoder starts with, so a slot that is empty here stands for an
  // unknown code there.
  const lzw_table fresh;
  int empty = 0;
  while (fresh.occupied(empty)) ++empty;
  int single = fresh.lookup(-1, 'x');
  // As the first code, and after a valid one (where only the code the
  // step itself defines may be unknown).
  const std::string first = bytes({empty & 0xFF, (empty >> 8) << 4});
  // Both codes are packed into three bytes: the low byte of the first, the high four bits of both,
  // then the low byte of the second.
  const std::string second = bytes({single & 0xFF, ((single >> 8) << 4) | (empty >> 8), empty & 0xFF});
  for (const std::string& s : {first, second}) {
    const decoded d = lzw_only_decode(s);
    EXPECT_TRUE(d.error);
    // At most the 'x' of the valid first code may come out.
    EXPECT_LE(d.data.size(), 1u);
  }
}

TEST(LzwDamaged, GarbageNeverCrashesAndOutputIsBounded) {
  std::mt19937 gen(5);
  // Odd rounds damage a valid stream in three places, each time with a nonzero XOR value, so that
  // every single flip changes its byte. Even rounds replace the stream by noise.
  for (int round = 0; round < 300; ++round) {
    std::string s = exchange::lzw_compress(random_bytes(gen() % 200, gen()));
    // Flip a few bytes of a valid stream, or take plain noise.
    if (round % 2)
      for (int k = 0; k < 3 && !s.empty(); ++k) s[gen() % s.size()] ^= static_cast<char>(1 + gen() % 255);
    else
      s = random_bytes(gen() % 400, gen());
    std::string back;
    // The result is not checked, because a damaged stream may still decode to something. Only the
    // bound of 5000 bytes must hold.
    exchange::lzw_decompress(s, back, 5000);
    EXPECT_LE(back.size(), 5000u);
  }
  // A long run stored in a few bytes stops at the bound with an error.
  const std::string big = exchange::lzw_compress(std::string(100000, 'z'));
  std::string back;
  EXPECT_FALSE(exchange::lzw_decompress(big, back, 1000));
  EXPECT_EQ(back.size(), 1000u);
}

// ---- cf handles on DOS files ----

class LzwFiles : public ::testing::Test {
 protected:
  // The suite shares one directory as drive C:. ERC_DRIVES has to be set before dos_init, or the
  // drive would not lead there.
  static void SetUpTestSuite() {
    root_ = test_support::make_temp_dir("lzw");
    setenv("ERC_DRIVES", ("C=" + root_.string()).c_str(), 1);
    host::dos_reset();
    host::dos_init();
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(root_); }
  // Handles belong to the process and not to a test, so each test starts with cfInit and lets
  // cfTerm close what it left open.
  void SetUp() override { exchange::cfInit(); }
  void TearDown() override { exchange::cfTerm(); }
  static std::filesystem::path root_;
};
std::filesystem::path LzwFiles::root_;

TEST_F(LzwFiles, WrittenFileReadsBackInItems) {
  std::string data = random_bytes(539 + 3 * 90 + 40, 21);  // three items and a cut one
  ASSERT_EQ(exchange::write_compressed_file("C:\\ELM12.XYP", data), host::doserr::ok);
  // The file holds the compressed stream alone, with nothing before or after it.
  EXPECT_EQ(test_support::read_file(root_ / "ELM12.XYP"), exchange::lzw_compress(data));

  // The small letters find the file that was stored in capitals.
  exchange::cf_file* f = exchange::cfOpen("c:\\elm12.xyp", "rb");
  ASSERT_NE(f, nullptr);
  std::vector<std::uint8_t> head(539), item(90);
  // The head is read in three pieces, 4 + 407 + 128 = 539 bytes, each as one item, so each call
  // returns 1. The read position must carry over between them.
  EXPECT_EQ(exchange::cfRead(std::span(head).first(4), 4, 1, f), 1u);
  EXPECT_EQ(exchange::cfRead(std::span(head).subspan(4), 407, 1, f), 1u);
  EXPECT_EQ(exchange::cfRead(std::span(head).subspan(411), 128, 1, f), 1u);
  EXPECT_TRUE(std::equal(head.begin(), head.end(), data.begin(), [](std::uint8_t a, char b) {
    return a == static_cast<std::uint8_t>(b);
  }));
  // The fourth read finds only 40 of the 90 bytes. An incomplete item is not counted, so it
  // returns 0 and ends the loop.
  int items = 0;
  while (exchange::cfRead(item, 90, 1, f) == 1) ++items;
  EXPECT_EQ(items, 3);
  EXPECT_EQ(exchange::cfEof(f), 1);
  // Running out in the middle of an item is the end of the file and not an error, so the close
  // succeeds too.
  EXPECT_EQ(exchange::cfError(f), 0);
  EXPECT_EQ(exchange::cfClose(f), 0);

  // More items asked than the buffer holds: cut to the buffer.
  f = exchange::cfOpen("C:\\ELM12.XYP", "rb");
  // 50 items of 10 bytes are asked, but the buffer holds 90 bytes, which makes 9 items.
  EXPECT_EQ(exchange::cfRead(item, 10, 50, f), 9u);
  // The next byte is data[90], so the shortened read took nothing beyond what it delivered.
  EXPECT_EQ(exchange::cfGetc(f), static_cast<unsigned char>(data[90]));
  EXPECT_EQ(exchange::cfClose(f), 0);
}

TEST_F(LzwFiles, WritingThroughAHandleStoresAtClose) {
  exchange::cf_file* f = exchange::cfOpen("C:\\NEW.XYP", "wb");
  ASSERT_NE(f, nullptr);
  const std::string text = "FFFF layer text";
  // With an item size of 1 the returned item count equals the number of bytes.
  EXPECT_EQ(exchange::cfWrite(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 1,
                              text.size(), f),
            text.size());
  // 0x1A, the end mark of DOS text files, is stored as an ordinary byte and comes back below.
  EXPECT_EQ(exchange::cfPutc(0x1A, f), 0x1A);
  // Before the close nothing may appear under the final name, so an unfinished file can't be taken
  // for a whole one.
  EXPECT_FALSE(std::filesystem::exists(root_ / "NEW.XYP"));
  EXPECT_EQ(exchange::cfClose(f), 0);
  std::string back;
  ASSERT_EQ(exchange::read_compressed_file("C:\\NEW.XYP", back), host::doserr::ok);
  EXPECT_EQ(back, text + "\x1A");
  // No file with "$$$" in its name may stay in the directory after the close.
  for (const auto& e : std::filesystem::directory_iterator(root_))
    EXPECT_EQ(e.path().string().find("$$$"), std::string::npos) << e.path();

  // A handle left open is stored by cfTerm.
  f = exchange::cfOpen("C:\\LEFT.XYP", "wb");
  exchange::cfPutc('k', f);
  exchange::cfTerm();
  ASSERT_EQ(exchange::read_compressed_file("C:\\LEFT.XYP", back), host::doserr::ok);
  EXPECT_EQ(back, "k");
}

TEST_F(LzwFiles, UnusableFilesGiveEmptyHandlesAndSlotsRunOut) {
  test_support::write_file(root_ / "PLAIN.XYP", "not a compressed file at all");
  // Five bytes hold three whole codes, which is only "10f", so the run-length header is
  // incomplete.
  test_support::write_file(root_ / "TRUNC.XYP", exchange::lzw_compress("12345").substr(0, 5));
  // A file that is missing, plain, cut off or on an unknown drive still gives a handle that is not
  // null. It reads as empty, and cfClose reports the failure with -1.
  for (const char* path : {"C:\\MISSING.XYP", "C:\\PLAIN.XYP", "C:\\TRUNC.XYP", "Q:\\NODRIVE.XYP"}) {
    exchange::cf_file* f = exchange::cfOpen(path, "rb");
    ASSERT_NE(f, nullptr) << path;
    std::vector<std::uint8_t> buf(4);
    EXPECT_EQ(exchange::cfRead(buf, 4, 1, f), 0u) << path;
    EXPECT_EQ(exchange::cfGetc(f), -1) << path;
    EXPECT_EQ(exchange::cfEof(f), 1) << path;
    EXPECT_EQ(exchange::cfClose(f), -1) << path;
  }
  std::string back;
  EXPECT_EQ(exchange::read_compressed_file("C:\\MISSING.XYP", back), host::doserr::file_not_found);
  // The missing file and the unreadable one give different errors here, which a handle does not
  // tell apart.
  EXPECT_EQ(exchange::read_compressed_file("C:\\PLAIN.XYP", back), host::doserr::read_fault);
  exchange::cf_file* bad_mode = exchange::cfOpen("C:\\PLAIN.XYP", "ra");
  ASSERT_NE(bad_mode, nullptr);
  EXPECT_EQ(exchange::cfEof(bad_mode), 1);

  // bad_mode was not closed, and the checks below need all three slots, so the handles start
  // afresh.
  exchange::cfInit();
  ASSERT_EQ(exchange::write_compressed_file("C:\\A.XYP", "a"), host::doserr::ok);
  exchange::cf_file* open[3];
  for (auto& h : open) ASSERT_NE(h = exchange::cfOpen("C:\\A.XYP", "rb"), nullptr);
  // Null means that no slot is left, in contrast to the empty handle for an unusable file.
  EXPECT_EQ(exchange::cfOpen("C:\\A.XYP", "rb"), nullptr);
  // Closing the middle handle frees its slot for the last open, while the two others stay in use.
  EXPECT_EQ(exchange::cfClose(open[1]), 0);
  EXPECT_EQ(exchange::cfGetc(open[1]), -1);  // a freed handle
  EXPECT_NE(exchange::cfOpen("C:\\A.XYP", "rb"), nullptr);
}

TEST_F(LzwFiles, FileThatCannotBeStoredIsAFailure) {
  std::filesystem::create_directories(root_ / "GONE");
  exchange::cf_file* f = exchange::cfOpen("C:\\GONE\\X.XYP", "wb");
  exchange::cfPutc('x', f);
  // The directory goes between opening and closing. The data is stored at the close, so the
  // failure appears there and not in cfPutc.
  std::filesystem::remove_all(root_ / "GONE");
  EXPECT_EQ(exchange::cfClose(f), -1);

  // Left to cfTerm, the failure ends the program.
  EXPECT_EXIT(
      {
        console::set_fatal_handler([](int code, const std::string& message) {
          std::fprintf(stderr, "%s\n", message.c_str());
          std::_Exit(code);
        });
        std::filesystem::create_directories(root_ / "GONE");
        exchange::cfPutc('x', exchange::cfOpen("C:\\GONE\\X.XYP", "wb"));
        std::filesystem::remove_all(root_ / "GONE");
        exchange::cfTerm();
      },
      ::testing::ExitedWithCode(1), "Unable to close files in cf.c:cfTerm\\(\\)");
}

}  // namespace
