// Document and scrap files: their bytes, numbering, replacement, deletion, renumbering, sorting, names and in-use status.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "addendum/doc_file.h"
#include "addendum/doc_maintain.h"
#include "addendum/doc_names.h"
#include "addendum/doc_numbers.h"
#include "addendum/doc_status.h"
#include "console/fatal.h"
#include "console/keyboard.h"
#include "host/dospath.h"
#include "shell/block.h"
#include "support/files.h"
#include "support/headless.h"
#include "support/screen_cells.h"
#include "support/segment.h"

namespace {

namespace fs = std::filesystem;
using addendum::doc_entry;
using test_support::read_file;
using test_support::row_text;
using test_support::write_file;

// Carries the exit code and message of a fatal stop to the test that provoked it.
struct stopped {
    int code;
    std::string message;
};
// Installed as the fatal handler. Throwing leaves the code under test without ending the process,
// so the test can catch the stop and inspect it.
[[noreturn]] void throw_stop(int code, const std::string& message) { throw stopped{code, message}; }

// Two 16-bit words, low byte first: version 511 becomes FF 01 and a count of 3 becomes 03 00.
// Tests call it directly to write a version or count that does not fit the entries behind it.
std::string header(int version, int count) {
    return {static_cast<char>(version & 0xFF), static_cast<char>(version >> 8), static_cast<char>(count & 0xFF),
            static_cast<char>(count >> 8)};
}

// Expected bytes made with this rest on the module's own encoder. The first test below spells its
// entries out by hand, so the layout is also pinned independently.
std::string entry_bytes(const doc_entry& e) { return addendum::encode_doc_entry(e); }

std::string file_of(const std::vector<doc_entry>& entries) { return addendum::encode_doc_file(entries); }

// Drive C: with a DOCS directory that the shell block names as the documents directory.
class doc_files : public ::testing::Test {
protected:
    fs::path root, docs;
    // The DOS name of the file that host_file() reaches through the host's file system; the two
    // must be changed together.
    const std::string file = "C:\\DOCS\\AA-1-6.ERD";

    // Builds a C: drive in a fresh temporary directory and attaches a segment whose documents
    // fields point into it. The environment is set before dos_reset and dos_init, and the segment
    // is attached last because its check opens a file through the DOS layer.
    void SetUp() override {
        test_support::start_headless("doc_keys");
        root = test_support::make_temp_dir("docs");
        docs = root / "c" / "DOCS";
        fs::create_directories(docs);
        setenv("ERC_DRIVES", ("C=" + (root / "c").string()).c_str(), 1);
        unsetenv("ERC_DOSSTATE");
        host::dos_reset();
        host::dos_init();
        // Drives count from 0 for A:, so 2 is C:.
        host::select_drive(2);
        host::change_dir("C:\\");
        std::vector<std::uint8_t> seg = test_support::segment_bytes({});
        test_support::put_text(seg, shell::off::docs_drive, "C:");
        test_support::put_text(seg, shell::off::docs_dir, "\\DOCS\\");
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without
        // the documents directory. TearDown still runs.
        ASSERT_EQ(test_support::attach_segment(root / "seg", seg), shell::shell_status::ok);
        console::set_fatal_handler(throw_stop);
        console::clear_pushed_keys();
    }

    void TearDown() override {
        console::set_fatal_handler(nullptr);
        console::clear_pushed_keys();
        // The segment file lies under root, so it is detached before the directory is removed.
        test_support::detach_segment();
        fs::remove_all(root);
        host::dos_reset();
    }

    fs::path host_file() const { return docs / "AA-1-6.ERD"; }
    std::string bytes() const { return read_file(host_file()); }
    void put(std::string_view b) const { write_file(host_file(), b); }
    // n counts from 1, but the result counts from 0: replacing entry 2 returns 1. 0, -1 and
    // numbers past the count append, and -1 as a result means that nothing was written.
    int write(const doc_entry& e, int n) const { return addendum::write_doc(file, e, n); }
};

TEST_F(doc_files, written_entries_read_back_with_their_numbers) {
    EXPECT_EQ(write({"Springfield", "Greene", "MO", "65804"}, 0), 0);
    EXPECT_EQ(write({"Nixa"}, -1), 1);
    EXPECT_EQ(write({}, 99), 2);  // beyond the count appends
    // Every string ends in a NUL, every entry in 0x1A, and one more 0x1A closes the file, so the
    // empty third entry is a single byte. The literal is split before 65804 because "\0" followed
    // by 65 would be read as one octal escape. Its length is 12 + 7 + 3 + 6 + 1 = 29.
    EXPECT_EQ(bytes(), header(511, 3) + std::string("Springfield\0Greene\0MO\0" "65804\0\x1A", 29) +
                           std::string("Nixa\0\x1A", 6) + "\x1A");
    EXPECT_EQ(addendum::count_docs(file), 3);
    EXPECT_EQ(addendum::read_doc(file, 1), (doc_entry{"Springfield", "Greene", "MO", "65804"}));
    EXPECT_EQ(addendum::read_doc(file, 2), (doc_entry{"Nixa"}));
    EXPECT_EQ(addendum::read_doc(file, 3), doc_entry{});
    // Number 0 still gives an entry, an empty one, while a number past the count gives no value at
    // all.
    EXPECT_EQ(addendum::read_doc(file, 0), doc_entry{});
    EXPECT_FALSE(addendum::read_doc(file, 4));
}

TEST_F(doc_files, at_most_ten_strings_are_written_and_read) {
    doc_entry eleven;
    // The strings are s0 to s10, so a lost or shifted one shows up by name.
    for (int i = 0; i < 11; ++i) eleven.push_back("s" + std::to_string(i));
    EXPECT_EQ(write(eleven, 0), 0);
    const doc_entry ten(eleven.begin(), eleven.begin() + 10);
    EXPECT_EQ(addendum::read_doc(file, 1), ten);
    // A damaged entry with eleven strings still yields ten.
    put(header(511, 1) + entry_bytes(ten).substr(0, entry_bytes(ten).size() - 1) + std::string("s10\0\x1A", 5));
    // Taking the last byte off the ten-string entry removed its 0x1A, so s10 became an eleventh
    // string of the same entry. Reading stops after s9.
    EXPECT_EQ(addendum::read_doc(file, 1), ten);
}

TEST_F(doc_files, missing_or_short_files_give_nothing) {
    EXPECT_FALSE(addendum::read_doc(file, 1));
    EXPECT_EQ(addendum::count_docs(file), 0);
    // Three bytes hold the version and only half of the count, so the header is incomplete
    // although its version is right.
    put(std::string("\xFF\x01\x01", 3));
    EXPECT_FALSE(addendum::read_doc(file, 1));
    EXPECT_EQ(addendum::count_docs(file), 0);
    // Only a missing file is created by a write. One with a short header is refused and keeps its
    // bytes.
    EXPECT_EQ(write({"x"}, 0), -1);
    EXPECT_EQ(bytes(), std::string("\xFF\x01\x01", 3));
}

// count_docs and renumber_docs report the other version without a key being supplied, while
// read_doc shows a message and waits.
TEST_F(doc_files, another_version_is_refused_after_its_message) {
    const std::string old = header(510, 1) + entry_bytes({"old"});
    put(old);
    EXPECT_EQ(addendum::count_docs(file), 0);
    // The key is pushed before the call because the message waits for one. The empty queue
    // afterwards proves that it was taken.
    console::push_key(' ');
    EXPECT_FALSE(addendum::read_doc(file, 1));
    EXPECT_EQ(console::peek_pushed_key(), 0);  // the message waited for the key
    console::push_key(' ');
    EXPECT_EQ(write({"new"}, 0), -1);
    EXPECT_EQ(bytes(), old);
    EXPECT_EQ(addendum::renumber_docs(file), addendum::maintain_result::bad_version);
    EXPECT_EQ(bytes(), old);
}

TEST_F(doc_files, replacing_entries_keeps_the_others) {
    std::vector<doc_entry> entries;
    // Each entry takes 901 + 2 + 1 = 904 bytes, so the file is 4 + 5 * 904 = 4524 bytes long and
    // entry 2 starts at 908.
    for (int i = 0; i < 5; ++i) entries.push_back({std::string(900, static_cast<char>('a' + i)), "x"});
    put(file_of(entries));
    // Longer across the 4096-byte boundary, then shorter, then the last one.
    entries[1] = {std::string(5000, 'L'), "long", "three"};
    // The new entry takes 5001 + 5 + 6 + 1 = 5013 bytes instead of 904. The three entries behind
    // it therefore move up by 4109 bytes, from 1812 to 5921, and must arrive unchanged.
    EXPECT_EQ(write(entries[1], 2), 1);
    EXPECT_EQ(bytes(), file_of(entries));
    entries[1] = {"s"};
    EXPECT_EQ(write(entries[1], 2), 1);
    EXPECT_EQ(bytes(), file_of(entries));
    // An empty entry shrinks to its 0x1A alone, and as the last one it has only the file's closing
    // byte behind it.
    entries[4] = {};
    EXPECT_EQ(write(entries[4], 5), 4);
    EXPECT_EQ(bytes(), file_of(entries));
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(addendum::read_doc(file, n), entries[static_cast<std::size_t>(n - 1)]);
}

TEST_F(doc_files, a_full_file_takes_no_more_entries) {
    // 512 is the most entries a file takes. Appending is then refused, but replacing entry 512
    // still works because the count stays the same.
    std::vector<doc_entry> entries(512, doc_entry{"t"});
    put(file_of(entries));
    const std::string full = bytes();
    EXPECT_EQ(write({"one more"}, 0), -1);
    EXPECT_EQ(bytes(), full);
    EXPECT_EQ(write({"replaced"}, 512), 511);
    EXPECT_EQ(addendum::read_doc(file, 512), (doc_entry{"replaced"}));
}

TEST_F(doc_files, damaged_files_read_as_far_as_they_hold) {
    // The count promises four entries; the bytes hold two and a half.
    put(header(511, 4) + entry_bytes({"one"}) + entry_bytes({"two", "2"}) + std::string("thr\0ee", 6));
    EXPECT_EQ(addendum::read_doc(file, 2), (doc_entry{"two", "2"}));
    // Entry 3 has neither an end mark nor a NUL after "ee", so only "thr" counts as a string.
    EXPECT_EQ(addendum::read_doc(file, 3), (doc_entry{"thr"}));  // the string without its NUL is not taken
    EXPECT_FALSE(addendum::read_doc(file, 4));
    const std::string damaged = bytes();
    // The header's count of 4 allows this number, but the bytes end inside entry 3, so there is
    // nothing to replace and the file stays as it was.
    EXPECT_EQ(write({"four"}, 4), -1);  // no place for entry 4
    EXPECT_EQ(bytes(), damaged);
    EXPECT_EQ(write({"3"}, 3), 2);  // the unterminated last entry is replaced whole
    EXPECT_EQ(addendum::read_doc(file, 3), (doc_entry{"3"}));
    // Renumbering counts the entries it really finds, so the header's 4 becomes 3.
    EXPECT_EQ(addendum::renumber_docs(file), addendum::maintain_result::done);
    EXPECT_EQ(bytes(), file_of({{"one"}, {"two", "2"}, {"3"}}));
}

TEST_F(doc_files, an_open_error_other_than_a_missing_file_ends_the_program) {
    try {
        // C:\NODIR does not exist, which DOS reports as error 3, path not found. A missing file in
        // an existing directory is error 2 and simply leads to a new file, as the other tests rely
        // on.
        addendum::write_doc("C:\\NODIR\\AA-1-6.ERD", doc_entry{"x"}, 0);
        // Reached only if the fatal handler was not called, since throw_stop leaves the try block.
        FAIL() << "write_doc returned";
    } catch (const stopped& s) {
        EXPECT_EQ(s.code, 2);
        EXPECT_EQ(s.message, "write_doc - ERROR #3");
    }
}

TEST_F(doc_files, deleting_keeps_the_place_until_renumbering) {
    put(file_of({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}));
    // Deleting puts four empty strings in the entry's place, so entry 4 keeps its number and the
    // count stays 5. Renumbering then drops the blank entry and closes the gap.
    EXPECT_EQ(addendum::delete_doc(file, 3), 2);
    EXPECT_EQ(addendum::read_doc(file, 3), (doc_entry{"", "", "", ""}));
    EXPECT_EQ(addendum::read_doc(file, 4), (doc_entry{"4"}));
    // Numbers outside 1 to the count are refused here, whereas write_doc takes them as a request
    // to append.
    EXPECT_EQ(addendum::delete_doc(file, 6), -1);
    EXPECT_EQ(addendum::delete_doc(file, 0), -1);
    EXPECT_EQ(addendum::count_docs(file), 5);
    EXPECT_EQ(addendum::renumber_docs(file), addendum::maintain_result::done);
    EXPECT_EQ(bytes(), file_of({{"1"}, {"2"}, {"4"}, {"5"}}));
}

TEST_F(doc_files, renumbering_a_file_of_deleted_entries_removes_it) {
    // Two empty strings and no strings at all both count as deleted. No entry is left to keep, so
    // the file itself goes, and the next call finds nothing to open.
    put(file_of({{"", ""}, {}}));
    EXPECT_EQ(addendum::renumber_docs(file), addendum::maintain_result::done);
    EXPECT_FALSE(fs::exists(host_file()));
    EXPECT_EQ(addendum::renumber_docs(file), addendum::maintain_result::cannot_open);
    // A single byte is less than the four-byte header, which is reported apart from a file that
    // cannot be opened.
    put("\x01");
    EXPECT_EQ(addendum::alphabetize_docs(file, 10), addendum::maintain_result::short_header);
}

TEST_F(doc_files, alphabetizing_sorts_by_first_character_then_first_string) {
    // The input mixes cases, a deleted entry and one string that begins another ("b" and
    // "banana"). Sorting also drops the deleted entry, and Apple keeps its second string.
    put(file_of({{"b"}, {"Apple", "1"}, {"", ""}, {"apricot"}, {"Alder"}, {"banana"}}));
    EXPECT_EQ(addendum::alphabetize_docs(file, 10), addendum::maintain_result::done);
    EXPECT_EQ(bytes(), file_of({{"Alder"}, {"Apple", "1"}, {"apricot"}, {"b"}, {"banana"}}));
    // Beyond the compared length the strings count as equal.
    put(file_of({{"Abz"}, {"aba"}}));
    // With a length of 2 only "Ab" and "ab" are compared. The third letters, z and a, do not
    // count, and the entries keep their order in the file.
    EXPECT_EQ(addendum::alphabetize_docs(file, 2), addendum::maintain_result::done);
    EXPECT_EQ(bytes(), file_of({{"Abz"}, {"aba"}}));
}

TEST_F(doc_files, names_use_the_documents_directory_and_extension) {
    EXPECT_EQ(addendum::doc_extension(), "ERD");
    // The directory comes from the docs_drive and docs_dir fields that SetUp wrote into the
    // segment.
    EXPECT_EQ(addendum::doc_file_path("AA-1-6"), file);
    EXPECT_EQ(addendum::scrap_file_path(), "C:\\DOCS\\SCRAP.ERD");
}

TEST_F(doc_files, availability_follows_the_file_and_the_flag) {
    bool flag = false;
    // The flag is set even though the file is missing, so callers cannot take it as a sign that
    // documents exist.
    EXPECT_EQ(addendum::show_availability(file, false, flag), addendum::doc_availability::none);
    EXPECT_TRUE(flag);
    EXPECT_EQ(row_text(24, 50, 22), "No documents available");
    put(file_of({{"x"}}));
    flag = false;
    // Only the documents file exists at this point, so the scrap file is still reported as
    // missing, now in the wording for scraps.
    EXPECT_EQ(addendum::show_availability(addendum::scrap_file_path(), true, flag), addendum::doc_availability::none);
    // The text is three characters shorter than the 22 of "No documents available". The trailing
    // blanks prove that the rest of the longer message was wiped.
    EXPECT_EQ(row_text(24, 50, 22), "No scraps available   ");
    EXPECT_EQ(addendum::show_availability(file, false, flag), addendum::doc_availability::available);
    EXPECT_EQ(row_text(24, 50, 22), "Documents available   ");
    addendum::blank_doc_status();
    EXPECT_EQ(row_text(24, 50, 22), std::string(22, ' '));
    addendum::release_doc_file(file, flag);
    EXPECT_FALSE(flag);
}

TEST(doc_groups, group_sizes_come_from_the_table) {
    const struct {
        const char* field;
        int size;
    } cases[] = {{"AA-1-6", 4}, {"AA-1-7", 1}, {"AA-2-12", 5}, {"BM-1-2", 6}, {"BO-3-31", 2}, {"BO-3-32", 1}, {"", 1}};
    // The field name is streamed so that a failure tells which row of the table it came from.
    for (const auto& c : cases) EXPECT_EQ(addendum::doc_group_size(c.field), c.size) << c.field;
}

TEST(doc_numbers, the_list_keeps_numbers_up_to_512_and_40_characters) {
    // Each text is typed one character at a time. A refused character is dropped and typing goes
    // on, so in "5999" both later nines fail against 59. Leading zeros and empty places stay in
    // the text but yield no extra numbers.
    const struct {
        const char* typed;
        const char* kept;
        std::vector<int> numbers;
    } cases[] = {
        {"3,12,7", "3,12,7", {3, 12, 7}},
        {"512", "512", {512}},
        {"513", "51", {51}},       // the 3 would make 513
        {"5999", "59", {59}},      // 599 already refused
        {"0512,6", "0512,6", {512, 6}},
        {",,4,", ",,4,", {4}},
        {"7x8", "78", {78}},
    };
    for (const auto& c : cases) {
        addendum::number_list list;
        // The result of add is ignored on purpose, since several rows contain characters that have
        // to be refused.
        for (const char* p = c.typed; *p; ++p) list.add(*p);
        EXPECT_EQ(list.text(), c.kept) << c.typed;
        EXPECT_EQ(list.numbers(), c.numbers) << c.typed;
        EXPECT_EQ(list.first(), c.numbers.empty() ? 0 : c.numbers.front()) << c.typed;
    }
    addendum::number_list full;
    // Alternating '1' and ',' keeps every number at 1, so the length is the only limit that can
    // apply. The 40th character is a comma, after which another '1' would be valid by value.
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(full.add(i % 2 ? ',' : '1'));
    EXPECT_FALSE(full.add(','));
    EXPECT_FALSE(full.add('1'));
    EXPECT_EQ(full.text().size(), 40u);
    EXPECT_TRUE(full.remove_last());
    // Removing one character makes room for exactly one more.
    EXPECT_TRUE(full.add(','));
    addendum::number_list empty;
    EXPECT_FALSE(empty.remove_last());
    EXPECT_EQ(empty.first(), 0);
}

}  // namespace
