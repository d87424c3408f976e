// The report file: checksum, byte layout, old versions, bad files, the saved position, safe saving and the backup.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <random>
#include <sys/resource.h>

#include "form/bytes.h"
#include "form/report_file.h"
#include "form/report_state.h"
#include "form/screen_store.h"
#include "form/screens.h"
#include "report_fixture.h"

namespace {

using report_test::read_file;
using report_test::report_files;
using report_test::row_text;
using report_test::write_file;
namespace fs = std::filesystem;

// Checks how a report is turned into file bytes and back. A file is a 129-byte header, with
// version, document numbers, last position and checksum, followed by the field values in screen
// order, each closed by a NUL. The tests build such files by hand or through form::write_report,
// open them with form::open_report and compare the values held in the screen store. The store and
// form::report() are shared state, so tests that must prove a value came from disk clear or
// overwrite them first. The last tests cover a failing save and the backup copy.
TEST(ReportChecksum, SignedRemaindersModulo255) {
    struct sum_case {
        const char* name;
        std::vector<std::uint8_t> body;
        std::uint8_t want;
    };
    // 36 * 7 + 3 = 255, the one sum that is stored as something other than its low byte.
    std::vector<std::uint8_t> to_255(36, 0x07);
    to_255.push_back(0x03);
    // Each byte counts as signed and adds its remainder by 16, which keeps the sign: 0x89 is -119
    // and adds -7, leaving 256 - 7 = 249. Just the low byte of the sum is kept, so 37 * 7 = 259
    // gives 3, and a result of 255 becomes 0.
    const sum_case cases[] = {
        {"all NUL", std::vector<std::uint8_t>(500, 0), 0},
        {"0x89 adds -7", {0x89}, 249},
        {"0x89 after 7", {0x07, 0x89}, 0},
        {"0x80 adds 0", {0x80, 0x80}, 0},
        {"0xFF adds -1: 255 is stored as 0", {0xFF}, 0},
        {"a sum of 255 is stored as 0", to_255, 0},
        {"digits", {'1', '2', 0}, 3},
        {"wraps at 256", std::vector<std::uint8_t>(37, 0x07), 259 % 256},
    };
    for (const sum_case& c : cases) EXPECT_EQ(form::checksum(c.body), c.want) << c.name;
}

TEST(ReportConversion, InsertionListsOfOldVersions) {
    using list = std::vector<std::pair<int, int>>;
    // Each pair is a 0-based position in the current body and the number of values the old version
    // lacks from there on. Version 3 lacks 1 + 1 + 25 + 20 = 47 values, and the last two runs
    // adjoin, as 1350 + 25 = 1375.
    EXPECT_EQ(form::insertion_list(3), (list{{711, 1}, {715, 1}, {1350, 25}, {1375, 20}}));
    EXPECT_EQ(form::insertion_list(4), (list{{1375, 20}}));
    // An empty list does not mean that a version can be read as it is: versions 1 and 2 have none
    // and are refused on opening.
    for (int v : {0, 1, 2, 6}) EXPECT_TRUE(form::insertion_list(v).empty()) << v;
}

// Holds one report under two names, and helpers that set, read and encode the values of the whole
// body. They all walk the screens in the same order, so index k means the same field in each of
// them.
class report_file : public report_files {
protected:
    fs::path report;
    // The same file as report, in the form the program takes; report is the host's path, used to
    // inspect the bytes directly.
    const std::string dos_report = "C:\\DATA\\ELM12.ERC";

    void SetUp() override {
        report_files::SetUp();
        report = c / "DATA" / "ELM12.ERC";
        start_report("ELM12.ERC");
    }

    // A distinct value for every field: its body position, cut to the field.
    static std::vector<std::string> numbered_values() {
        // Positions count from 1 and keep their leading digits: position 1234 in a field of length
        // 3 becomes "123". Cutting to the length keeps the values storable unchanged.
        std::vector<std::string> all;
        for (int s = 0; s < form::screen_count(); ++s)
            for (const auto& f : form::screen_fields(s))
                all.push_back(std::to_string(all.size() + 1).substr(0, f.length));
        return all;
    }
    static void store_all(const std::vector<std::string>& all) {
        // Runs on across the screens, so all must hold a value for each field of the body.
        std::size_t k = 0;
        for (int s = 0; s < form::screen_count(); ++s) {
            std::vector<std::string> v;
            for (std::size_t i = 0; i < form::screen_fields(s).size(); ++i) v.push_back(all[k++]);
            // A failed assertion returns from this helper alone; the calling test goes on.
            ASSERT_TRUE(form::store_screen_values(s, v));
        }
    }
    static std::vector<std::string> fetch_all() {
        std::vector<std::string> all, v;
        for (int s = 0; s < form::screen_count(); ++s) {
            // An expectation is used because the fatal form cannot stand in a function that
            // returns a value.
            EXPECT_TRUE(form::fetch_screen_values(s, v));
            all.insert(all.end(), v.begin(), v.end());
        }
        return all;
    }
    // A file of any version from its values; the checksum fits unless told otherwise.
    static std::string make_file(int version, const std::vector<std::string>& values, int checksum_delta = 0) {
        std::string body;
        // Adding the character '\0' appends a real NUL; adding the string "\0" would append
        // nothing.
        for (const auto& v : values) body += v + '\0';
        // Bytes not set below stay zero, which stands for no document numbers and no saved
        // position.
        std::string f(129, '\0');
        std::memcpy(f.data(), "ERC3:", 5);
        f[6] = static_cast<char>(version);
        // The sum covers the body alone, so a test may change header bytes afterwards and the
        // checksum still fits. A delta of 1 makes it wrong on purpose.
        f[127] = static_cast<char>(form::checksum({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}) + checksum_delta);
        f[128] = 0x1A;
        return f + body;
    }
};

TEST_F(report_file, FullReportWrittenAndReadBackByteForByte) {
    // A fixed seed gives the same values in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::vector<std::string> all;
    for (int s = 0; s < form::screen_count(); ++s)
        for (const auto& f : form::screen_fields(s)) {
            std::string v;
            // Gives the characters 33 to 126: no NUL that would end a value early and no blanks.
            // Each value fills its field, so the file reaches its full size.
            for (int i = 0; i < f.length; ++i) v.push_back(static_cast<char>(' ' + 1 + rng() % 94));
            all.push_back(v);
        }
    store_all(all);
    ASSERT_TRUE(form::read_screen(3));  // loaded screens are written from memory
    // Five different numbers reveal slots stored in the wrong place, and the negative one checks
    // that the sign survives.
    form::report().document_numbers = {101, -2, 303, 404, 505};
    form::report().saved_section = 0;
    form::report().saved_letter = 'M';
    form::report().saved_page = 0;
    ASSERT_EQ(form::write_report(dos_report), 0);
    const std::string bytes = read_file(report);
    EXPECT_EQ(bytes.size(), form::report_size());

    std::string body;
    for (const auto& v : all) body += v + '\0';
    // The offsets below rely on this size, so a mismatch ends the test here.
    ASSERT_EQ(bytes.size(), 129 + body.size());
    EXPECT_EQ(bytes.substr(129), body);
    const auto* h = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // The length is given because the text contains NULs. Byte 6 is the version, 5.
    EXPECT_EQ(bytes.substr(0, 8), std::string("ERC3:\0\x05\0", 8));
    // The numbers are 16-bit, low byte first, and in the slot order 4, 5, 1, 2, 3 from offset 8.
    EXPECT_EQ(form::get_le16s(h + 8), 404);   // slot 4
    EXPECT_EQ(form::get_le16s(h + 10), 505);  // slot 5
    EXPECT_EQ(form::get_le16s(h + 12), 101);  // slot 1
    EXPECT_EQ(form::get_le16s(h + 14), -2);
    EXPECT_EQ(form::get_le16s(h + 16), 303);
    // Bytes 18 to 20 hold the section, the screen letter and the page within the screen.
    EXPECT_EQ(bytes.substr(18, 3), std::string("\0M\0", 3));
    EXPECT_EQ(bytes.substr(21, 106), std::string(106, '\0'));
    EXPECT_EQ(h[127], form::checksum({h + 129, body.size()}));
    EXPECT_EQ(h[128], 0x1A);

    // Loaded screens, swap files and the report state are all dropped, so what is read back below
    // has to come from the report file.
    form::unload_all();
    form::init_screen_store();
    form::delete_swap_files();
    start_report("ELM12.ERC");
    form::report() = form::report_state{};
    EXPECT_EQ(form::open_report(dos_report), form::report_open::loaded);
    EXPECT_EQ(fetch_all(), all);
    EXPECT_EQ(form::report().document_numbers, (std::array<std::int16_t, 5>{101, -2, 303, 404, 505}));
    EXPECT_EQ(form::report().saved_letter, 'M');
    EXPECT_TRUE(form::report().resume);
    EXPECT_FALSE(form::report().menu_first);
    // The file is removed first, so the comparison is with a newly written one. Equal bytes show
    // that loading and saving lose nothing, header included.
    fs::remove(report);
    ASSERT_EQ(form::write_report(dos_report), 0);
    EXPECT_EQ(read_file(report), bytes);
}

TEST_F(report_file, OldVersionsGetEmptyValuesWhereTheyLackThem) {
    const std::vector<std::string> all = numbered_values();
    for (int version : {3, 4}) {
        SCOPED_TRACE(version);
        // Marks the positions the old version lacks. Version 4 marks 1375 to 1394, so its file
        // holds the first 1375 values.
        std::vector<bool> inserted(all.size(), false);
        for (auto [position, count] : form::insertion_list(version))
            for (int k = 0; k < count; ++k) inserted[static_cast<std::size_t>(position + k)] = true;
        // old is what the file contains and want is what must come out: the same values, with
        // empty ones at the marked positions. A shift by one would misplace everything behind it.
        std::vector<std::string> old, want = all;
        for (std::size_t p = 0; p < all.size(); ++p) {
            if (inserted[p])
                want[p].clear();
            else
                old.push_back(all[p]);
        }
        write_file(report, make_file(version, old));
        EXPECT_EQ(form::open_report(dos_report), form::report_open::loaded);
        EXPECT_EQ(fetch_all(), want);
    }
    // Version 4 lacks exactly the custom page, the last 20 values.
    EXPECT_EQ(form::insertion_list(4).front().first, form::body_field_count() - 20);
}

TEST_F(report_file, VersionsWithoutConversionEndTheProgramUntouched) {
    for (int version : {1, 2}) {
        const std::string old = make_file(version, numbered_values());
        write_file(report, old);
        // The call ends the process, so it runs in a child; the checks that follow are made by the
        // surviving parent on the same files.
        EXPECT_EXIT(form::open_report(dos_report), ::testing::ExitedWithCode(1), "");
        EXPECT_EQ(read_file(report), old);
        EXPECT_FALSE(fs::exists(c / "DATA" / "ELM12.ERK"));
    }
}

TEST_F(report_file, ChecksumDecidesWhetherThePositionIsUsed) {
    struct position_case {
        const char* name;
        int checksum_delta;
        std::uint8_t section, letter, page;
        bool resume;
    };
    // Positions are checked against the section's own screens: F in the second section has four
    // pages, so page 3 is its last, while A in the first has two, so page 2 is out of range.
    const position_case cases[] = {
        {"sound header", 0, 0, 'M', 0, true},
        {"second section", 0, 1, 'F', 3, true},
        {"checksum mismatch", 1, 0, 'M', 0, false},
        {"letter the section lacks", 0, 0, 'N', 0, false},
        {"no letter", 0, 1, 0, 0, false},
        {"page past the screen", 0, 0, 'A', 2, false},
        {"section out of range", 0, 2, 'A', 0, false},
    };
    const std::vector<std::string> all = numbered_values();
    for (const position_case& pc : cases) {
        SCOPED_TRACE(pc.name);
        std::string f = make_file(5, all, pc.checksum_delta);
        // This is the low byte of slot 4, read back as document_numbers[3].
        f[8] = 9;  // document slot 4
        f[18] = static_cast<char>(pc.section);
        f[19] = static_cast<char>(pc.letter);
        f[20] = static_cast<char>(pc.page);
        write_file(report, f);
        // Starts each case in the first section, so that a change to the second is visible and no
        // case inherits the one before.
        form::select_section(0);
        EXPECT_EQ(form::open_report(dos_report), form::report_open::loaded);
        EXPECT_EQ(fetch_all(), all);  // values are kept either way
        EXPECT_EQ(form::report().resume, pc.resume);
        EXPECT_EQ(form::report().menu_first, !pc.resume);
        // A wrong checksum discards the document numbers as well as the position. A bad position
        // under a fitting checksum costs only the position, and the 9 is kept.
        EXPECT_EQ(form::report().document_numbers[3], pc.checksum_delta ? 0 : 9);
        if (pc.resume) {
            EXPECT_EQ(form::current_section_index(), pc.section);
            EXPECT_EQ(form::report().saved_letter, static_cast<char>(pc.letter));
            EXPECT_EQ(form::report().saved_page, pc.page);
        }
    }
    // The section is shared state, so it is put back for whatever runs next.
    form::select_section(0);
}

TEST_F(report_file, NumericOverflowOnReading) {
    std::vector<std::string> all(static_cast<std::size_t>(form::body_field_count()));
    std::vector<int> three, two;  // positions of numeric fields of length 3 and 2, and a text field
    // p is the position in the body, counted over all screens; text stays -1 if no text field of
    // length 3 exists, and its checks are then skipped.
    int text = -1, p = 0;
    for (int s = 0; s < form::screen_count(); ++s)
        for (const auto& f : form::screen_fields(s)) {
            if (form::field_type(f) == form::ftype::number && f.length == 3) three.push_back(p);
            if (form::field_type(f) == form::ftype::number && f.length == 2) two.push_back(p);
            if (form::field_type(f) == form::ftype::text && f.length == 3 && text < 0) text = p;
            ++p;
        }
    ASSERT_FALSE(three.empty());
    ASSERT_FALSE(two.empty());
    // A number too long for its field turns into asterisks instead of losing digits, so 12345 in
    // three places gives "***". Text is simply cut, to "123". "   12" fits two places because its
    // leading blanks are dropped first.
    all[static_cast<std::size_t>(three[0])] = "12345";
    all[static_cast<std::size_t>(two[0])] = "   12";
    if (text >= 0) all[static_cast<std::size_t>(text)] = "12345";
    write_file(report, make_file(5, all));
    ASSERT_EQ(form::open_report(dos_report), form::report_open::loaded);
    const auto got = fetch_all();
    EXPECT_EQ(got[static_cast<std::size_t>(three[0])], "***");
    EXPECT_EQ(got[static_cast<std::size_t>(two[0])], "12");
    if (text >= 0) {
        EXPECT_EQ(got[static_cast<std::size_t>(text)], "123");
    }
}

TEST_F(report_file, UnreadableFilesOpenAsNewAndAreKeptAside) {
    const std::string good = make_file(5, numbered_values());
    struct bad_case {
        const char* name;
        std::string bytes;
    };
    std::string foreign = good;
    foreign[3] = '4';
    std::string no_eof_mark = good;
    no_eof_mark[128] = 0;
    // Each case breaks one condition on an otherwise good file, apart from the empty and garbage
    // ones. The short header has 100 of its 129 bytes, and the short body lacks its last 10.
    const bad_case cases[] = {
        {"empty", ""},
        {"short header", good.substr(0, 100)},
        {"foreign identifier", foreign},
        {"no end-of-header byte", no_eof_mark},
        {"body cut short", good.substr(0, good.size() - 10)},
        {"garbage", std::string(3000, '\x9C')},
    };
    for (const bad_case& bc : cases) {
        SCOPED_TRACE(bc.name);
        // Removes the names used by the previous case, so that the first unreadable file gets BAD
        // again and the second BA1.
        for (const char* ext : {"ERK", "BAD", "BA1"}) fs::remove(c / "DATA" / (std::string("ELM12.") + ext));
        // A good backup is there: it must survive, and so must every unreadable file.
        write_file(c / "DATA" / "ELM12.ERK", good);
        // Fills the store, so that the empty first value below shows that opening as new cleared
        // it.
        store_all(numbered_values());
        write_file(report, bc.bytes);
        EXPECT_EQ(form::open_report(dos_report), form::report_open::created);
        EXPECT_EQ(fetch_all()[0], "");
        EXPECT_EQ(read_file(c / "DATA" / "ELM12.BAD"), bc.bytes);
        EXPECT_NE(row_text(24).find("Unreadable report kept as C:\\DATA\\ELM12.BAD"), std::string::npos);
        // A second unreadable file goes beside the first, never over it.
        EXPECT_EQ(form::open_report(dos_report), form::report_open::created);
        EXPECT_EQ(read_file(c / "DATA" / "ELM12.BAD"), bc.bytes);
        // The report was not written again between the two calls, so the first one copied it aside
        // and left the original in place.
        EXPECT_EQ(read_file(c / "DATA" / "ELM12.BA1"), bc.bytes);
        EXPECT_EQ(read_file(c / "DATA" / "ELM12.ERK"), good);
    }
    for (const char* ext : {"ERK", "BAD", "BA1"}) fs::remove(c / "DATA" / (std::string("ELM12.") + ext));
    fs::remove(report);
    // A missing report also opens as new, but leaves nothing behind under the BAD name.
    EXPECT_EQ(form::open_report(dos_report), form::report_open::created);
    EXPECT_FALSE(fs::exists(c / "DATA" / "ELM12.BAD"));  // nothing to keep
}

TEST_F(report_file, CarriedHeaderBytesSurviveASave) {
    std::string f = make_file(5, numbered_values());
    // The text has 18 characters and the length of 19 takes in its closing NUL. That fills offsets
    // 108 to 126 exactly, up to the checksum at 127.
    const std::string carried("STATE\0junk\x01\x02\x03\x04\x05\x06\x07\xFF", 19);
    f.replace(108, 19, carried);
    std::memcpy(&f[33], "queued print", 12);  // formfill drops a stored state line
    write_file(report, f);
    ASSERT_EQ(form::open_report(dos_report), form::report_open::loaded);
    ASSERT_EQ(form::write_report(dos_report), 0);
    const std::string saved = read_file(report);
    EXPECT_EQ(saved.substr(108, 19), carried);
    // Offsets 21 to 107 are written as zeros, so the text placed at 33 is gone, while the 19 bytes
    // behind this range are carried over.
    EXPECT_EQ(saved.substr(21, 87), std::string(87, '\0'));
    EXPECT_EQ(saved.substr(129), f.substr(129));
}

TEST_F(report_file, ASaveCutOffHalfWayLeavesTheOldReport) {
    store_all(numbered_values());
    ASSERT_EQ(form::write_report(dos_report), 0);
    const std::string old = read_file(report);
    std::vector<std::string> changed = numbered_values();
    // Keeps each value's length, so the new file would be as large as the old one and half that
    // size is sure to cut it off.
    for (auto& v : changed) v = std::string(v.size(), 'Z');
    store_all(changed);

    // By default this signal ends the process when a file grows past the limit. Ignoring it makes
    // the write fail with an error that write_report can return.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit half = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    half.rlim_cur = old.size() / 2;
    setrlimit(RLIMIT_FSIZE, &half);
    const int rc = form::write_report(dos_report);
    // The limit is restored before the signal handling; the other way round, a write in between
    // could end the test program.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_NE(rc, 0);
    EXPECT_EQ(read_file(report), old);
    // The report must be the only file in the directory, so a failed save may not leave a partial
    // file behind.
    for (const auto& e : fs::directory_iterator(c / "DATA")) EXPECT_EQ(e.path().filename(), "ELM12.ERC");
    form::report() = form::report_state{};
    EXPECT_EQ(form::open_report(dos_report), form::report_open::loaded);
    // The store held the Z values until the report was opened, so the numbered ones must come from
    // the untouched file.
    EXPECT_EQ(fetch_all(), numbered_values());
}

TEST_F(report_file, BackupIsACopyUnderTheKName) {
    const fs::path backup = c / "DATA" / "ELM12.ERK";
    // The given letter becomes the last of the extension: ERC with K gives ERK. A name without an
    // extension gets ER and the letter, and the dot in DATA.D is not taken for the start of one.
    EXPECT_EQ(form::companion_path(dos_report, 'K'), "C:\\DATA\\ELM12.ERK");
    EXPECT_EQ(form::companion_path("C:\\DATA.D\\ELM12", 'A'), "C:\\DATA.D\\ELM12.ERA");

    form::keep_backup(dos_report);  // no report yet: nothing to keep
    EXPECT_FALSE(fs::exists(backup));
    write_file(report, "old report");
    // Having backups switched off counts as success: the result is 0 although no copy is made.
    ASSERT_EQ(form::keep_backup(dos_report), 0);  // keep_backup off in the shell block
    EXPECT_FALSE(fs::exists(backup));

    // Switches the backup on, so the same call now replaces the older copy.
    write_segment(1);
    write_file(backup, "older backup");
    ASSERT_EQ(form::keep_backup(dos_report), 0);
    EXPECT_EQ(read_file(backup), "old report");
    EXPECT_EQ(read_file(report), "old report");  // never moved away
}

}  // namespace
