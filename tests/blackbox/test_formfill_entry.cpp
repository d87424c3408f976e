// formfill under tshell as an appraiser meets it: a new report typed in and
// saved, reopened where it was left, left without saving, and a long text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "key_lists.h"
#include "report_bytes.h"

namespace {

using bb::keys;
using bb::join;
using bb::repeat;
using bb::create_elm;

// AA-1: a name, the second occupant choice; AA-2 (reached with PgDn, whose
// question is answered "N" to enter the page): an address and a list price.
const keys type_subject = join({
    {"\"Margaret Ellery\"", "Enter", "\"2\"", "PgDn", "\"N\"", "Enter", "\"2200 Commerce Parkway\""},
    repeat("Enter", 8),
    {"\"189,900\"", "Enter"},
});

const keys leave_with_f3 = {"F3", "\"Y\"", "snap", "Esc"};

class formfill_entry : public ::testing::Test {
protected:
    bb::sandbox box;
    void SetUp() override { box.write_install(); }
    std::string report() const { return box.read_file("C/DATA/ELM.ERC"); }
};

TEST_F(formfill_entry, typed_values_are_saved_at_their_positions) {
    const auto r = box.run_tshell(join({create_elm, type_subject, leave_with_f3}));
    EXPECT_EQ(r.exit_code, 0) << r.raw_screen;
    // F3 hands back to the file selector, which lists the new report.
    EXPECT_TRUE(r.last().contains("Select a Report")) << r.raw_screen;
    EXPECT_TRUE(r.last().contains("ELM.ERC"));

    const std::string file = report();
    ASSERT_GT(file.size(), bb::report_header_size + 1);
    EXPECT_EQ(file.substr(0, 6), std::string("ERC3:\0", 6));
    EXPECT_EQ(file[6], 5);
    EXPECT_EQ(static_cast<unsigned char>(file[128]), 0x1A);
    EXPECT_EQ(static_cast<unsigned char>(file[127]), bb::body_checksum(file));

    const auto values = bb::report_values(file);
    ASSERT_EQ(values.size(), 1395u);
    EXPECT_EQ(values[bb::aa1_first + 0], "Margaret Ellery");
    // The occupant group: "2" marks the second choice and only that one.
    EXPECT_EQ(values[bb::aa1_first + 1], "");
    EXPECT_EQ(values[bb::aa1_first + 2], "X");
    EXPECT_EQ(values[bb::aa1_first + 3], "");
    EXPECT_EQ(values[bb::aa2_first + 1], "2200 Commerce Parkway");
    // A clean number is formatted into the field's 15 places, without decimals.
    EXPECT_EQ(values[bb::aa2_first + 10], "         189900");

    // The position left: section A, screen A, second page of the screen.
    EXPECT_EQ(file[18], 0);
    EXPECT_EQ(file[19], 'A');
    EXPECT_EQ(file[20], 1);

    // The swap files went with the program.
    for (const auto& e : bb::fs::directory_iterator(box.c_drive() / "TEMP")) ADD_FAILURE() << e.path();
}

TEST_F(formfill_entry, reopening_starts_on_the_page_that_was_left) {
    box.run_tshell(join({create_elm, type_subject, leave_with_f3}));
    const std::string saved = report();

    // Enter in the file selector opens the report; PgUp pages back to AA-1.
    const auto r = box.run_tshell({"Enter", "snap", "PgUp", "snap"});
    ASSERT_GE(r.snaps.size(), 2u) << r.raw_screen;
    const bb::snapshot& first = r.snaps[0];
    EXPECT_EQ(first.row(0).substr(0, 6), "AA-2-1") << r.raw_screen;
    EXPECT_TRUE(first.contains("2200 Commerce Parkway"));
    EXPECT_TRUE(first.contains("$         189900"));
    const bb::snapshot& back = r.snaps[1];
    EXPECT_TRUE(back.contains("Homeowner: Margaret Ellery")) << r.raw_screen;
    EXPECT_TRUE(back.contains("_ homeowner   X tenant   _ vacant"));
    EXPECT_TRUE(back.contains("Are these OK <Y/N>? Y"));
    // The script ran out: nothing was saved.
    EXPECT_EQ(r.exit_code, 3);
    EXPECT_EQ(report(), saved);
}

TEST_F(formfill_entry, esc_and_yes_leave_the_report_untouched) {
    box.run_tshell(join({create_elm, type_subject, leave_with_f3}));
    const std::string saved = report();
    ASSERT_FALSE(saved.empty());

    const auto r = box.run_tshell({"Enter", "\"Someone Else\"", "Enter", "Esc", "snap", "\"Y\"", "snap", "Esc"});
    EXPECT_EQ(r.exit_code, 0) << r.raw_screen;
    ASSERT_GE(r.snaps.size(), 2u) << r.raw_screen;
    EXPECT_TRUE(r.snaps[0].contains("You Are About To Exit Without Saving"));
    EXPECT_TRUE(r.snaps[0].contains("Exit Without Saving? (Y/N)"));
    EXPECT_TRUE(r.snaps[1].contains("Select a Report"));
    EXPECT_EQ(report(), saved);
}

TEST_F(formfill_entry, refusing_the_warning_keeps_the_typing_and_saves_it) {
    const auto r = box.run_tshell(join({create_elm, {"\"Ann Ford\"", "Esc", "\"N\"", "F3", "\"Y\"", "Esc"}}));
    EXPECT_EQ(r.exit_code, 0) << r.raw_screen;
    const auto values = bb::report_values(report());
    ASSERT_FALSE(values.empty()) << r.raw_screen;
    EXPECT_EQ(values[bb::aa1_first], "Ann Ford");
}

TEST_F(formfill_entry, a_legal_description_wraps_over_its_rows_and_is_saved_whole) {
    const std::string text =
        "Lot 27 of Juniper Court Estates, Section Two, as recorded in Plat Book 41, Page 118, Brandt "
        "County Recorder's Office; parcel 204-118-27.";
    // Field 1 -> 2 (the occupant group) -> 5 -> ... -> 10.
    const auto r = box.run_tshell(join({create_elm, repeat("Enter", 7), {"\"" + text + "\"", "snap", "Enter"},
                                        leave_with_f3}));
    EXPECT_EQ(r.exit_code, 0) << r.raw_screen;
    ASSERT_FALSE(r.snaps.empty());
    const bb::snapshot& s = r.snaps[0];
    EXPECT_EQ(s.row(0).substr(0, 7), "AA-1-10") << r.raw_screen;
    // The first row starts beside the prompt; the rest continue below it
    // from the continuation column, breaking between words or after a hyphen.
    EXPECT_NE(s.row(13).find("Legal Description:  Lot 27 of Juniper Court Estates, Section"), std::string::npos)
        << r.raw_screen;
    EXPECT_NE(s.row(14).find("+Two, as recorded in Plat Book 41, Page 118,"), std::string::npos);
    EXPECT_NE(s.row(15).find("-Brandt County Recorder's Office; parcel 204-118-"), std::string::npos);
    EXPECT_NE(s.row(16).find("+27.___"), std::string::npos);

    const auto values = bb::report_values(report());
    ASSERT_GT(values.size(), 9u);
    EXPECT_EQ(values[bb::aa1_first + 9], text);
}

}  // namespace
