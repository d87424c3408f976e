// How formfill hands over to the programs around it under tshell: the next
// and return commands, the comparables program as a child, the backup,
// and the sample report of an install.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "key_lists.h"
#include "report_bytes.h"

namespace {

using bb::keys;
using bb::join;
using bb::create_elm;

class formfill_exits : public ::testing::Test {
protected:
    bb::sandbox box;
    std::string report() const { return box.read_file("C/DATA/ELM.ERC"); }
};

TEST_F(formfill_exits, print_runs_the_print_program_and_comes_back) {
    box.write_install();
    box.write_stand_in("PRTFORM");
    const auto r = box.run_tshell(join({create_elm, {"\"Ann Ford\"", "Enter", "F1", "Alt-P", "snap"}}));
    EXPECT_EQ(r.exit_code, 3);
    EXPECT_EQ(box.calls_log(), "PRTFORM ELM.ERC\n");
    // The report was saved before the print program ran, and the return
    // command started formfill on it again, on the page it was left on.
    const auto values = bb::report_values(report());
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values[bb::aa1_first], "Ann Ford");
    EXPECT_TRUE(r.last().contains("Homeowner: Ann Ford")) << r.raw_screen;
}

TEST_F(formfill_exits, a_missing_print_program_brings_formfill_back) {
    box.write_install();
    const auto r = box.run_tshell(join({create_elm, {"\"Ann Ford\"", "Enter", "F1", "Alt-P", "snap"}}));
    EXPECT_EQ(r.exit_code, 3);
    EXPECT_EQ(box.calls_log(), "");
    EXPECT_TRUE(r.last().contains("Homeowner: Ann Ford")) << r.raw_screen;
}

TEST_F(formfill_exits, grid_page_programs_get_the_report_name) {
    struct exit_case {
        const char* key;
        const char* program;
        const char* question;
        const char* call;
    };
    const exit_case cases[] = {
        {"Alt-C", "COMPS.EXE", "Import Market Grid Data from Comps? Y", "COMPS.EXE ELM.ERC\n"},
        {"Alt-E", "COMPS.EXE", "Export Market Grid Data to Comps? Y", "COMPS.EXE ELM.ERC -A\n"},
        {"Alt-M", "MLS.EXE", "Import Market Grid Data from MLS? Y", "MLS.EXE ELM.ERC\n"},
    };
    for (const exit_case& c : cases) {
        SCOPED_TRACE(c.key);
        bb::sandbox b;
        b.write_install();
        b.write_stand_in(c.program);
        // "L" at the page-end question jumps to the competing listings.
        const auto r = b.run_tshell(join({create_elm, {"F10", "\"L\"", c.key, "snap", "\"Y\"", "snap"}}));
        EXPECT_EQ(r.exit_code, 3);
        ASSERT_GE(r.snaps.size(), 2u) << r.raw_screen;
        EXPECT_TRUE(r.snaps[0].contains(c.question)) << r.raw_screen;
        EXPECT_EQ(b.calls_log(), c.call);
        // Back from the program, formfill resumes on the grid page.
        EXPECT_TRUE(r.snaps[1].contains("*** Competing Listings ***")) << r.raw_screen;
        EXPECT_TRUE(bb::fs::exists(b.c_drive() / "DATA" / "ELM.ERC"));
    }
}

TEST_F(formfill_exits, saying_no_to_the_comparables_question_stays_on_the_page) {
    box.write_install();
    box.write_stand_in("COMPS.EXE");
    const auto r = box.run_tshell(join({create_elm, {"F10", "\"L\"", "Alt-C", "\"N\"", "snap"}}));
    EXPECT_EQ(r.exit_code, 3);
    EXPECT_EQ(box.calls_log(), "");
    EXPECT_TRUE(r.last().contains("*** Competing Listings ***")) << r.raw_screen;
}

TEST_F(formfill_exits, the_comparables_child_comes_from_the_program_directory) {
    box.write_install({{"comps_as_child", "yes"}});
    box.write_stand_in("COMPS.EXE");
    // A program of that name planted where reports live must never run.
    const std::string planted = "#!/bin/sh\necho PLANTED >> \"" + (box.root() / "calls.log").string() + "\"\n";
    for (const char* where : {"C/COMPS.EXE", "C/DATA/COMPS.EXE"}) {
        box.write_file(where, planted);
        bb::fs::permissions(box.root() / where, bb::fs::perms::owner_all);
    }
    const auto r = box.run_tshell(join({create_elm, {"F10", "\"L\"", "Alt-C", "\"Y\"", "snap"}}));
    EXPECT_EQ(box.calls_log(), "COMPS.EXE ELM.ERC\n") << r.raw_screen;
    // The child ran inside formfill, which reloaded the report and goes on.
    EXPECT_TRUE(r.last().contains("*** Competing Listings ***")) << r.raw_screen;
}

TEST_F(formfill_exits, a_hangup_saves_what_was_typed_and_leaves) {
    box.write_install({{"comps_as_child", "yes"}});
    // The comparables child takes the report away and hangs formfill up,
    // which is then waiting for the data disk: the hangup saves the values
    // it holds and ends the run.
    const std::string report_host = (box.c_drive() / "DATA" / "ELM.ERC").string();
    box.write_file("P/COMPS.EXE", "#!/bin/sh\nrm -f \"" + report_host + "\"\nkill -TERM $PPID\n");
    bb::fs::permissions(box.root() / "P" / "COMPS.EXE", bb::fs::perms::owner_all);
    const auto r =
        box.run_tshell(join({create_elm, {"\"Ann Ford\"", "Enter", "F10", "\"L\"", "Alt-C", "\"Y\"", "snap", "Enter"}}));
    EXPECT_EQ(r.exit_code, 0) << r.raw_screen;
    const std::string file = report();
    ASSERT_FALSE(file.empty()) << r.raw_screen;
    EXPECT_EQ(static_cast<unsigned char>(file[127]), bb::body_checksum(file));
    EXPECT_EQ(bb::report_values(file)[bb::aa1_first], "Ann Ford");
    for (const auto& e : bb::fs::directory_iterator(box.c_drive() / "TEMP")) ADD_FAILURE() << e.path();
}

TEST_F(formfill_exits, a_command_too_long_for_its_slot_is_refused) {
    // The print program's name field is longer than a command slot.
    const auto seg = box.write_segment();
    std::string bytes = box.read_file("shellseg");
    const std::string long_name(130, 'X');
    bytes.replace(254 + 1092, long_name.size(), long_name);
    box.write_file("shellseg", bytes);
    const auto r = box.run("formfill", {"ELM.ERC", "create"}, {"\"Ann Ford\"", "Enter", "F1", "Alt-P", "snap", "Enter"},
                           {{"TSHELL_SEG", seg.string()}});
    EXPECT_EQ(r.exit_code, 0) << r.raw_screen;
    ASSERT_FALSE(r.snaps.empty());
    EXPECT_EQ(r.snaps[0].row(23).substr(0, 32), "Command too long: P:\\XXXXXXXXXXX") << r.raw_screen;
    // Neither slot holds a command, and the report was still saved.
    const std::string after = box.read_file("shellseg");
    EXPECT_EQ(after[0], '\0');
    EXPECT_EQ(after[126], '\0');
    EXPECT_EQ(bb::report_values(report())[bb::aa1_first], "Ann Ford");
}

TEST_F(formfill_exits, a_report_that_cannot_be_written_asks_abort_or_retry) {
    // A directory where the report file should be: every write fails.
    bb::fs::create_directories(box.c_drive() / "DATA" / "ELM.ERC");
    const auto seg = box.write_segment();
    const auto r = box.run("formfill", {"ELM.ERC", "create"},
                           {"\"Ann Ford\"", "Enter", "F3", "\"Y\"", "snap", "\"R\"", "snap", "\"A\""},
                           {{"TSHELL_SEG", seg.string()}});
    EXPECT_EQ(r.exit_code, 0) << r.raw_screen;
    ASSERT_GE(r.snaps.size(), 2u) << r.raw_screen;
    const std::string question = "    Error writing C:\\DATA\\ELM.ERC:  A=Abort/R=Retry";
    // Retry asks again; Abort gives up and the run still ends normally.
    EXPECT_EQ(r.snaps[0].row(23).substr(0, question.size()), question) << r.raw_screen;
    EXPECT_EQ(r.snaps[1].row(23).substr(0, question.size()), question) << r.raw_screen;
    EXPECT_EQ(box.read_file("shellseg").substr(0, 13), std::string("pickfile.exe\0", 13));
}

TEST_F(formfill_exits, keep_backup_keeps_the_previous_report) {
    box.write_install({{"keep_backup", "yes"}});
    box.run_tshell(join({create_elm, {"\"Ann Ford\"", "Enter", "F3", "\"Y\"", "Esc"}}));
    // The first save had nothing to keep.
    EXPECT_FALSE(bb::fs::exists(box.c_drive() / "DATA" / "ELM.ERK"));
    const std::string first = report();
    box.run_tshell({"Enter", "\"Bob Hart\"", "Enter", "F3", "\"Y\"", "Esc"});
    EXPECT_EQ(box.read_file("C/DATA/ELM.ERK"), first);
    EXPECT_EQ(bb::report_values(report())[bb::aa1_first], "Bob Hart");
}

TEST_F(formfill_exits, an_unreadable_report_survives_being_saved_over_twice) {
    box.write_install({{"keep_backup", "yes"}});
    const std::string garbage(700, '\x9C');
    box.write_file("C/DATA/ELM.ERC", garbage);
    // Opened as a new report, saved, then opened and saved again: the
    // backup is rewritten each time, the unreadable file is kept apart.
    box.run_tshell({"Enter", "\"Ann Ford\"", "Enter", "F3", "\"Y\"", "Esc"});
    EXPECT_EQ(box.read_file("C/DATA/ELM.BAD"), garbage);
    EXPECT_EQ(bb::report_values(report())[bb::aa1_first], "Ann Ford");
    box.run_tshell({"Enter", "\"Bob Hart\"", "Enter", "F3", "\"Y\"", "Esc"});
    EXPECT_EQ(box.read_file("C/DATA/ELM.BAD"), garbage);
    EXPECT_EQ(bb::report_values(report())[bb::aa1_first], "Bob Hart");
}

TEST_F(formfill_exits, the_sample_report_opens_on_its_first_page) {
    box.write_install();
    const std::string sample = box.read_file(bb::fs::path(ERC_DATA_DIR) / "SAMPLE.ERC");
    ASSERT_FALSE(sample.empty()) << "the build writes SAMPLE.ERC into its data directory";
    EXPECT_EQ(static_cast<unsigned char>(sample[127]), bb::body_checksum(sample));
    box.write_file("C/DATA/SAMPLE.ERC", sample);
    const auto r = box.run_tshell({"Enter", "snap", "PgDn", "snap"});
    ASSERT_GE(r.snaps.size(), 2u) << r.raw_screen;
    EXPECT_TRUE(r.snaps[0].contains("Homeowner: Margaret and Thomas Ellery")) << r.raw_screen;
    EXPECT_TRUE(r.snaps[0].contains("Property Address: 1418 Juniper Court"));
    EXPECT_TRUE(r.snaps[1].contains("Atlas Relocation Services")) << r.raw_screen;
    EXPECT_TRUE(r.snaps[1].contains("$         189900"));
}

}  // namespace
