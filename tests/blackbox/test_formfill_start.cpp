// formfill's start-up as a user meets it: the shell checks and the quiet
// hand-back when there is no report to open.
#include "harness.h"

#include <gtest/gtest.h>

namespace {

TEST(FormfillStart, WithoutShellSegmentItRefusesToRun) {
    bb::sandbox box;
    auto r = box.run("formfill", {"ELM12.ERC"}, {"snap", "Enter"});
    EXPECT_EQ(r.exit_code, 1);
    ASSERT_FALSE(r.snaps.empty());
    EXPECT_EQ(r.snaps[0].row(23).substr(0, 20), "MUST RUN WITH TSHELL");
    EXPECT_EQ(r.snaps[0].row(24).substr(0, 21), "Hit RETURN when ready");
}

TEST(FormfillStart, ExitWaitsForEnterOnly) {
    bb::sandbox box;
    // Keys other than Enter are swallowed at "Hit RETURN when ready".
    auto r = box.run("formfill", {}, {"\"x\"", "Esc", "F3", "snap", "Enter"});
    EXPECT_EQ(r.exit_code, 1);
    ASSERT_EQ(r.snaps.size(), 1u);
    EXPECT_TRUE(r.snaps[0].contains("Hit RETURN when ready"));
}

TEST(FormfillStart, SegmentRules) {
    struct row_case {
        const char* name;
        std::string seg_suffix;
        std::uint8_t program_id;
        const char* message;
    };
    const row_case cases[] = {
        {"offset not zero", "@2", 171, "MUST RUN WITH TSHELL"},
        {"other program id", "", 170, "Improper Logon"},
        {"explicit zero offset", "@0", 170, "Improper Logon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bb::sandbox box;
        auto seg = box.write_segment(c.program_id);
        auto r = box.run("formfill", {"ELM12.ERC"}, {"snap", "Enter"},
                         {{"TSHELL_SEG", seg.string() + c.seg_suffix}});
        EXPECT_EQ(r.exit_code, 1);
        ASSERT_FALSE(r.snaps.empty());
        EXPECT_EQ(r.snaps[0].row(23).substr(0, std::string(c.message).size()), c.message);
    }
}

TEST(FormfillStart, BadSignatureIsNoSegment) {
    bb::sandbox box;
    auto seg = box.write_segment();
    std::string bytes = box.read_file("shellseg");
    bytes[252] = 0x55;
    box.write_file("shellseg", bytes);
    auto r = box.run("formfill", {"ELM12.ERC"}, {"snap", "Enter"}, {{"TSHELL_SEG", seg.string()}});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(r.last().contains("MUST RUN WITH TSHELL"));
}

TEST(FormfillStart, NoReportLoadsThePreviousProgram) {
    bb::sandbox box;
    auto seg = box.write_segment();
    auto r = box.run("formfill", {}, {}, {{"TSHELL_SEG", seg.string()}});
    EXPECT_EQ(r.exit_code, 0);
    // No key is asked for on a clean exit, so the script never runs out.
    EXPECT_TRUE(r.snaps.empty()) << r.raw_screen;
}

TEST(FormfillStart, ScriptRunningOutEndsWithThree) {
    bb::sandbox box;
    auto r = box.run("formfill", {"ELM12.ERC"}, {});
    EXPECT_EQ(r.exit_code, 3);
    // The last snap shows where it stopped.
    ASSERT_FALSE(r.snaps.empty());
    EXPECT_TRUE(r.last().contains("MUST RUN WITH TSHELL"));
}

}  // namespace
