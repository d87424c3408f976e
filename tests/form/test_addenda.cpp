// The addendum sections, the line pool, and the addenda file with its defaults, old version and group swap.
#include <gtest/gtest.h>

#include <set>

#include "form/addenda_file.h"
#include "form/addenda_pool.h"
#include "form/addenda_sections.h"
#include "form/address.h"
#include "form/model.h"
#include "host/ems.h"
#include "report_fixture.h"

namespace {

using report_test::read_file;
using report_test::report_files;
using report_test::write_file;
namespace fs = std::filesystem;
namespace flag = form::line_flag;

struct line {
    std::string text;
    int flags = 0;
    // Lines are equal only if text and flags both agree.
    bool operator==(const line&) const = default;
};
using section_lines = std::vector<line>;

// Lets a failed comparison print its lines as {"text", flags}.
std::ostream& operator<<(std::ostream& os, const line& l) { return os << "{\"" << l.text << "\", " << l.flags << "}"; }

// Builds the list of sections a second time from the form model and compares it with the fixed
// table, so a changed field that is missing in the table is noticed.
TEST(AddendumSections, AreTheMultiLineTextFieldsInPageOrder) {
    std::vector<std::string> derived;
    for (int s = 0; s < static_cast<int>(form::form_sections.size()); ++s) {
        const auto& pages = form::form_sections[static_cast<std::size_t>(s)].pages;
        std::set<const form::field_record*> seen;  // a shared layout names its fields once
        for (int p = 0; p < static_cast<int>(pages.size()); ++p)
            for (int f = 0; f < static_cast<int>(pages[static_cast<std::size_t>(p)].fields.size()); ++f) {
                const auto& rec = pages[static_cast<std::size_t>(p)].fields[static_cast<std::size_t>(f)];
                const form::text_layout l = form::layout_of(rec);
                // A field counts if it is a text field with extra data whose total length exceeds
                // its first line. The insertion comes last, so only fields that pass the other
                // tests are remembered.
                if (form::field_type(rec) == form::ftype::text && rec.extra != 0 && l.max_length > l.first_line_length &&
                    seen.insert(&rec).second)
                    derived.push_back(form::field_address(s, p, f));
            }
    }
    ASSERT_EQ(derived.size(), 41u);
    EXPECT_EQ(form::addendum_sections.front().name, "1");
    EXPECT_EQ(form::addendum_sections.back().name, "2");
    // The general sections "1" and "2" frame the 41 derived ones, hence the shift by one and 43
    // sections in all.
    for (std::size_t i = 0; i < derived.size(); ++i) EXPECT_EQ(form::addendum_sections[i + 1].name, derived[i]);
    int group_1 = 0;
    for (const auto& s : form::addendum_sections) group_1 += s.group == 1;
    // Group 1 is the sections 0 to 20 and group 2 the 22 sections from 21 on; the names at the
    // border are checked below.
    EXPECT_EQ(group_1, 21);
    EXPECT_EQ(form::addendum_sections[20].name, "AR-1-1");
    EXPECT_EQ(form::addendum_sections[20].group, 1);
    EXPECT_EQ(form::addendum_sections[21].name, "AR-2-1");
    EXPECT_EQ(form::addendum_sections[21].group, 2);
    EXPECT_EQ(form::find_addendum_section("BJ-4-1"), 41);
    EXPECT_EQ(form::find_addendum_section("AA-2-2"), -1);
}

class addenda : public report_files {
protected:
    // Only the report name is set, which leads to the addenda file ELM12.ERA. Swap files are left
    // to the tests that need them.
    void SetUp() override {
        report_files::SetUp();
        form::report().report_name = "ELM12.ERC";
    }
    // The pool holds one group at a time, so the group must be loaded before its line numbers mean
    // anything. The counter ends the walk after pool_lines steps even if the links form a ring.
    static section_lines lines_of(int section) {
        form::load_group(section);
        section_lines out;
        for (int n = form::section_first_line(section), k = 0; n >= 0 && k < form::pool_lines; n = form::line_next(n), ++k)
            out.push_back({std::string(form::line_text(n)), form::line_flags(n)});
        return out;
    }
    // Appends a line at the end of the section. Allocating doesn't link a line, so it is filled
    // first and then hung behind the last one.
    static void add_line(int section, const std::string& text, int flags) {
        form::load_group(section);
        const int n = form::alloc_line(section);
        ASSERT_GE(n, 0);
        form::set_line_text(n, text);
        form::set_line_flags(n, static_cast<std::uint8_t>(flags));
        form::link_line_after(section, form::last_line(section), n);
    }
    // An addenda file of that version from the sections it holds, in file order.
    static std::string make_file(int version, const std::vector<section_lines>& sections) {
        // The file is a version byte followed by one record per line: length, previous and next
        // link with the low byte first, text, NUL, flags and a zero. The length byte doesn't count
        // itself: "cut" gives 3 + 7 = 10 in a record of 11 bytes.
        std::string f(1, static_cast<char>(version));
        for (const auto& s : sections) {
            // A section without lines still takes one record with no text and no links, or the
            // sections after it would move up. The size is given because the record contains
            // zeros.
            if (s.empty()) f += std::string("\x07\xFF\xFF\xFF\xFF\0\0\0", 8);
            for (std::size_t i = 0; i < s.size(); ++i) {
                // Links count from 0 within their section, and -1, stored as FF FF, means that
                // there is no neighbour.
                const int prev = i == 0 ? -1 : static_cast<int>(i) - 1;
                const int next = i + 1 == s.size() ? -1 : static_cast<int>(i) + 1;
                f.push_back(static_cast<char>(s[i].text.size() + 7));
                for (int v : {prev, next}) {
                    f.push_back(static_cast<char>(v & 0xFF));
                    f.push_back(static_cast<char>((v >> 8) & 0xFF));
                }
                f += s[i].text;
                f.push_back('\0');
                f.push_back(static_cast<char>(s[i].flags));
                f.push_back('\0');
            }
        }
        return f;
    }
    fs::path own_file() const { return c / "ADDENDA" / "ELM12.ERA"; }
    fs::path defaults_file() const { return c / "DEFAULTS" / "DEFAULTS.ERA"; }
};

TEST_F(addenda, PoolAllocatesFreeLinesAndNeverASectionsFirstLine) {
    form::load_group(0);  // every section of group 1 now holds one empty line
    // Each of the 21 sections in group 1 keeps one line, even when it is empty.
    EXPECT_EQ(form::free_line_count(0), form::pool_lines - 21);
    const int first = form::section_first_line(1);
    ASSERT_GE(first, 0);
    std::set<int> taken;
    // Setting the text is what takes a line out of the free ones; without it the same number could
    // come again and the loop might not end.
    for (int n; (n = form::alloc_line(1)) >= 0;) {
        EXPECT_NE(n, first);
        form::set_line_text(n, "x");  // in use
        taken.insert(n);
    }
    EXPECT_EQ(taken.size(), static_cast<std::size_t>(form::pool_lines - 21));
    EXPECT_EQ(form::free_line_count(1), 0);
    form::free_line(*taken.begin());
    // Only the freed line is available now, so it must be the one handed out.
    EXPECT_EQ(form::alloc_line(1), *taken.begin());
    // The lines were allocated but not linked, so the section still ends at its first line.
    EXPECT_EQ(form::last_line(1), first);
    EXPECT_EQ(form::last_line(21), -1);  // group 2 is not in the pool yet
}

TEST_F(addenda, RoundTripKeepsTextFlagsAndOrder) {
    form::load_addenda(false);
    std::vector<section_lines> want(form::addendum_section_count);
    // The sections are the first two, the last of group 1, the first of group 2 and the very last,
    // so both groups and their edges are written.
    for (int s : {0, 1, 20, 21, 42}) {
        form::load_group(s);
        // Drops the empty line a loaded section starts with, or it would stay in front of the
        // added ones.
        form::free_section_lines(s);
        want[static_cast<std::size_t>(s)] = {{"First line of " + std::string(form::addendum_sections[s].name), flag::writer | flag::attribute_c},
                                             {"\xF9\xF9L\xF9\xF9R", flag::ruler},
                                             {"", flag::hard_end},
                                             {std::string(79, 'w'), flag::attribute_m}};
        for (const line& l : want[static_cast<std::size_t>(s)]) add_line(s, l.text, l.flags);
    }
    ASSERT_EQ(form::save_addenda(), 0);
    const std::string bytes = read_file(own_file());
    EXPECT_EQ(bytes[0], 2);
    const std::string first = "First line of 1";
    // The text has 15 characters, so the length byte is 22. Behind the version byte the text
    // starts at index 6, its NUL is at 21, the flags are at 22 and the closing zero at 23.
    const std::size_t l = first.size() + 7;
    EXPECT_EQ(static_cast<std::size_t>(bytes[1]), l);
    EXPECT_EQ(bytes.substr(2, 2), "\xFF\xFF");  // no previous line
    EXPECT_EQ(bytes.substr(6, l - 6), first + '\0');
    EXPECT_EQ(bytes[l], flag::attribute_c);  // 0x04 cleared on a first line
    EXPECT_EQ(bytes[l + 1], 0);

    form::reset_addenda();
    form::load_addenda(false);
    for (int s = 0; s < form::addendum_section_count; ++s) {
        auto expect = want[static_cast<std::size_t>(s)];
        // A section that was not filled comes back as one empty line without flags.
        if (expect.empty()) expect = {{"", 0}};
        // Saving clears this flag on the first line of a section, so the expected value loses it
        // as well.
        expect.front().flags &= ~flag::writer;
        EXPECT_EQ(lines_of(s), expect) << form::addendum_sections[s].name;
    }
}

TEST_F(addenda, DefaultsFillTheFirstParagraph) {
    std::vector<section_lines> defaults(form::addendum_section_count);
    // The first paragraph runs up to the line with hard_end. The "." line before it is left out
    // when a report is filled, and so is the second paragraph.
    defaults[1] = {{".pa", 0}, {"Para one a", 0}, {"\xF9L\xF9", flag::ruler}, {"Para one b", flag::hard_end}, {"Second para", 0}};
    defaults[2] = {{"Only line", 0}};
    write_file(defaults_file(), make_file(2, defaults));

    form::load_addenda(false);
    const int dm = flag::attribute_m | flag::default_text;
    // The text lines get both default marks, the ruler keeps its own flag alone, and two empty
    // lines follow so that writing can go on below.
    EXPECT_EQ(lines_of(1), (section_lines{{"Para one a", dm},
                                          {"\xF9L\xF9", flag::ruler},
                                          {"Para one b", dm | flag::hard_end},
                                          {"", flag::hard_end},
                                          {"", 0}}));
    // The only line had no hard_end in the file; it gets one because it ends the paragraph.
    EXPECT_EQ(lines_of(2), (section_lines{{"Only line", dm | flag::hard_end}, {"", flag::hard_end}, {"", 0}}));
    EXPECT_EQ(lines_of(3), (section_lines{{"", 0}}));

    form::reset_addenda();
    // With true the section is taken over whole: the "." line and the second paragraph stay, and
    // no empty lines are added. Only the first paragraph carries the default marks.
    form::load_addenda(true);
    EXPECT_EQ(lines_of(1), (section_lines{{".pa", 0},
                                          {"Para one a", dm},
                                          {"\xF9L\xF9", flag::ruler},
                                          {"Para one b", dm | flag::hard_end},
                                          {"Second para", flag::hard_end}}));

    // A section of the report's own file that holds only empty and "." lines takes the defaults.
    std::vector<section_lines> own(form::addendum_section_count);
    // The first section has nothing but an empty and a "." line, the second has text of its own,
    // so defaults go into the first alone.
    own[1] = {{"", 0}, {".cp", 0}};
    own[2] = {{"Own text", 0}};
    write_file(own_file(), make_file(2, own));
    form::reset_addenda();
    form::load_addenda(false);
    EXPECT_EQ(lines_of(1).front(), (line{"Para one a", dm}));
    EXPECT_EQ(lines_of(2), (section_lines{{"Own text", 0}}));

    // The defaults report is never filled from itself.
    form::report().report_name = "DEFAULTS.ERC";
    std::vector<section_lines> def_own(form::addendum_section_count);
    def_own[2] = {{"", 0}};
    write_file(defaults_file(), make_file(2, def_own));
    form::reset_addenda();
    form::load_addenda(false);
    EXPECT_EQ(lines_of(2), (section_lines{{"", 0}}));
}

TEST_F(addenda, VersionOneLacksTheGeneralSections) {
    std::vector<section_lines> defaults(form::addendum_section_count);
    defaults[0] = {{"General one", flag::hard_end}};
    defaults[42] = {{"General two", flag::hard_end}};
    write_file(defaults_file(), make_file(2, defaults));
    // Version 1 stores 41 sections and no general ones. Record i belongs to section i + 1, so "Old
    // 1" lands in section 1 and "Old 41" in section 41.
    std::vector<section_lines> old(41);
    for (int i = 0; i < 41; ++i) old[static_cast<std::size_t>(i)] = {{"Old " + std::to_string(i + 1), 0}};
    write_file(own_file(), make_file(1, old));
    form::load_addenda(false);
    const int dmh = flag::attribute_m | flag::default_text | flag::hard_end;
    // The two sections that the old file lacks count as empty and take the defaults.
    EXPECT_EQ(lines_of(0).front(), (line{"General one", dmh}));
    EXPECT_EQ(lines_of(42).front(), (line{"General two", dmh}));
    EXPECT_EQ(lines_of(1), (section_lines{{"Old 1", 0}}));
    EXPECT_EQ(lines_of(41), (section_lines{{"Old 41", 0}}));
}

TEST_F(addenda, BadRecordsAreReadAsFarAsTheyAreSound) {
    // Only three of the 43 sections are in the file; the missing ones must read as empty, which
    // section 42 stands for below.
    std::vector<section_lines> own(3);
    own[0] = {{"Sound", 0}};
    own[1] = {{"Also sound", 0}, {"cut", 0}};
    std::string bytes = make_file(2, own);
    // The text follows one length byte and four link bytes, so the record starts 5 bytes before
    // it.
    const std::size_t cut_record = bytes.find("cut") - 5;
    struct bad_case {
        const char* name;
        std::string bytes;
        section_lines second;
    };
    std::string short_length = bytes;
    // A record without text already needs 7, so 3 can't be a valid length and reading ends there.
    short_length[cut_record] = 3;
    std::string wild_links = bytes;
    // The low bytes of both links are changed. The last line no longer says that it is the last,
    // so the empty record of the third section is read as one more line of the second.
    wild_links[cut_record + 1] = '\x7F';
    wild_links[cut_record + 3] = '\x55';  // a next link that is no line: the section runs on
    const bad_case cases[] = {
        {"length below a record", short_length, {{"Also sound", 0}}},
        {"cut inside a record", bytes.substr(0, cut_record + 6), {{"Also sound", 0}}},
        {"links pointing anywhere", wild_links, {{"Also sound", 0}, {"cut", 0}, {"", 0}}},
        {"only the version byte", bytes.substr(0, 1), {{"", 0}}},
    };
    for (const bad_case& bc : cases) {
        SCOPED_TRACE(bc.name);
        write_file(own_file(), bc.bytes);
        form::reset_addenda();
        form::load_addenda(false);
        // With the version byte alone even the first section has no text.
        if (bc.bytes.size() > 1) {
            EXPECT_EQ(lines_of(0), (section_lines{{"Sound", 0}}));
        }
        EXPECT_EQ(lines_of(1), bc.second);
        EXPECT_EQ(lines_of(42), (section_lines{{"", 0}}));
    }
}

TEST_F(addenda, GroupsShareThePoolThroughTheSwap) {
    // The same steps run once with a swap file and once with expanded memory. The setting must be
    // in place before ems_reset and the new swap area.
    for (const char* ems : {"", "16"}) {
        SCOPED_TRACE(*ems ? "expanded memory" : "swap file");
        if (*ems) setenv("ERC_EMS_PAGES", ems, 1);
        host::ems_reset();
        form::init_screen_store();
        form::reset_addenda();
        form::create_addenda_swap_file("ELM12.ERC");
        // The file exists only where no expanded memory takes its place.
        EXPECT_EQ(fs::exists(c / "TEMP" / "ELM12.A$$"), *ems == '\0');
        if (!*ems) {
            EXPECT_EQ(fs::file_size(c / "TEMP" / "ELM12.A$$"), 65536u);
        }
        form::load_addenda(false);
        // More lines than one pool holds: both groups can only keep them in turn.
        for (int s : {1, 30})
            for (int i = 0; i < 300; ++i) add_line(s, "Line " + std::to_string(i) + " of " + std::to_string(s), 0);
        // Section 1 is in group 1 and section 30 in group 2, so each step swaps the pool. The
        // second visit to section 1 shows that its lines were stored before group 2 took their
        // place. 301 lines are the 300 added ones and the first empty one.
        for (int s : {1, 30, 1}) {
            const auto l = lines_of(s);
            ASSERT_EQ(l.size(), 301u);
            EXPECT_EQ(l.back().text, "Line 299 of " + std::to_string(s));
        }
        ASSERT_EQ(form::save_addenda(), 0);
        form::reset_addenda();
        form::load_addenda(false);
        EXPECT_EQ(lines_of(30).size(), 301u);
        EXPECT_EQ(lines_of(1).size(), 301u);
        form::delete_swap_files();
        // The second round must not load what the first one saved.
        fs::remove(own_file());
        unsetenv("ERC_EMS_PAGES");
        host::ems_reset();
    }
}

TEST_F(addenda, AFileWithoutTextIsNotKept) {
    // A file with text is there at first, so the test sees it deleted and not merely left
    // unwritten.
    write_file(own_file(), make_file(2, {{{"Old text", 0}}}));
    form::load_addenda(false);
    form::free_section_lines(0);
    add_line(0, "", flag::hard_end);
    add_line(0, "", 0);
    ASSERT_EQ(form::save_addenda(), 0);
    EXPECT_FALSE(fs::exists(own_file()));
    // Saving without text succeeds also when there is no file to delete.
    ASSERT_EQ(form::save_addenda(), 0);
    add_line(5, "Now some text", 0);
    ASSERT_EQ(form::save_addenda(), 0);
    EXPECT_TRUE(fs::exists(own_file()));
}

TEST_F(addenda, SwapFileFailureEndsTheProgram) {
    // Expanded memory is off in this fixture, so the swap needs a file. Without TEMP and the
    // report's directory there is no place for it, and the program ends with 255.
    unsetenv("ERC_ENV_TEMP");
    fs::remove_all(c / "DATA");  // the report's directory is gone as well
    EXPECT_EXIT(form::create_addenda_swap_file("ELM12.ERC"), ::testing::ExitedWithCode(255), "");
}

}  // namespace
