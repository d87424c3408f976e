// The question boxes (exit without saving, comparables, zap, review) and the comparables program run as a child.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "form/comps_child.h"
#include "form/questions.h"
#include "ui_fixture.h"

namespace {

namespace key = console::key;
using ui_test::ui_files;

class questions : public ui_files {
protected:
    // The base fixture has to be set up before a report can be started in it.
    void SetUp() override {
        ui_files::SetUp();
        start_report("ELM12.ERC");
    }
};

// The question is held as a function so that it runs after the case's keys have been queued.
struct answer_case {
    const char* name;
    std::function<bool()> ask;
    std::vector<std::string> keys;
    bool yes;
};

TEST_F(questions, answers) {
    const auto exit_q = [] { return form::ask_exit_without_saving(); };
    // The key passed in selects the wording: Alt-C imports from Comps, Alt-E exports to Comps and
    // Alt-M imports from MLS.
    const auto import_q = [] { return form::ask_comps_question(key::alt_c); };
    const auto export_q = [] { return form::ask_comps_question(key::alt_e); };
    const auto mls_q = [] { return form::ask_comps_question(key::alt_m); };
    const auto zap_q = [] { return form::ask_zap(form::zap_where::screen); };
    const auto zap_comp = [] { return form::ask_zap(form::zap_where::comparable); };
    const std::vector<answer_case> cases = {
        {"exit Y", exit_q, {"\"Y\""}, true},
        {"exit y", exit_q, {"\"y\""}, true},
        {"exit N", exit_q, {"\"N\""}, false},
        {"exit n", exit_q, {"\"n\""}, false},
        {"exit Enter", exit_q, {"Enter"}, false},
        {"exit ignores others", exit_q, {"\"x\"", "Esc", "\"Y\""}, true},
        {"import Enter", import_q, {"Enter"}, true},
        {"import y", import_q, {"\"y\""}, true},
        {"import n", import_q, {"\"n\""}, false},
        {"export Y", export_q, {"\"Y\""}, true},
        {"export N", export_q, {"\"N\""}, false},
        {"mls Enter", mls_q, {"Enter"}, true},
        {"mls n", mls_q, {"\"q\"", "\"n\""}, false},
        {"zap Y", zap_q, {"\"Y\""}, true},
        {"zap y", zap_comp, {"\"y\""}, true},
        {"zap Enter", zap_q, {"Enter"}, false},
        {"zap n", zap_q, {"\"n\""}, false},
        {"zap ignores every other key", zap_q, {"\"x\"", "Esc", "F3", "\"1\"", "Down", "\"N\""}, false},
        {"zap ignores, then yes", zap_comp, {"Esc", "\" \"", "\"Y\""}, true},
    };
    // Enter takes the default, which differs by question: no for exit and zap, yes for the
    // comparables questions. Cases with several keys show that the box stays open until a valid
    // one arrives: x, Esc, Y answers yes, so Esc does not count as no here.
    for (const answer_case& c : cases) {
        SCOPED_TRACE(c.name);
        keys(c.keys);
        EXPECT_EQ(c.ask(), c.yes);
    }
}

TEST_F(questions, exit_question_f3_saves_and_answers_yes) {
    // Without this check a file left from earlier would make the later one pass even if F3 saved
    // nothing.
    ASSERT_FALSE(std::filesystem::exists(c / "DATA" / "ELM12.ERC"));
    keys({"F3"});
    EXPECT_TRUE(form::ask_exit_without_saving());
    EXPECT_TRUE(std::filesystem::exists(c / "DATA" / "ELM12.ERC"));
    EXPECT_EQ(text(24, 0, 22), std::string(22, ' '));
}

// Each text is given with its row and column, followed by the place where the cursor must stand.
struct box_case {
    const char* name;
    std::function<bool()> ask;
    std::vector<std::pair<std::pair<int, int>, std::string>> texts;
    int cursor_row, cursor_col;
};

TEST_F(questions, box_texts_and_cursor) {
    const std::vector<box_case> cases = {
        {"exit",
         [] { return form::ask_exit_without_saving(); },
         {{{9, 36}, "WARNING!"},
          {{10, 22}, "You Are About To Exit Without Saving"},
          {{11, 26}, "Exit Without Saving? (Y/N)"},
          {{13, 28}, "or F3 to Save and Exit"}},
         11, 52},
        {"import", [] { return form::ask_comps_question(key::alt_c); }, {{{11, 21}, "Import Market Grid Data from Comps? Y"}}, 11, 57},
        {"export", [] { return form::ask_comps_question(key::alt_e); }, {{{11, 22}, "Export Market Grid Data to Comps? Y"}}, 11, 56},
        {"mls", [] { return form::ask_comps_question(key::alt_m); }, {{{11, 22}, "Import Market Grid Data from MLS? Y"}}, 11, 56},
        {"zap screen", [] { return form::ask_zap(form::zap_where::screen); }, {{{11, 30}, "ZAP Screen <Y/N>? N"}}, 11, 48},
        {"zap comp", [] { return form::ask_zap(form::zap_where::comparable); }, {{{11, 31}, "ZAP Comp <Y/N>? N"}}, 11, 47},
        {"zap addendum", [] { return form::ask_zap(form::zap_where::addendum); }, {{{11, 29}, "ZAP Addendum <Y/N>? N"}}, 11, 49},
    };
    for (const box_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker text lies under the box's top left corner. The box hides it while open, so
        // finding it again at the end proves that closing restores the screen.
        console::clear_screen(11);
        console::put_text(8, 20, "kept", 2);
        keys({"snapattr", "\"n\""});
        c.ask();
        const auto s = snaps();
        // Guards s[0] and confirms that the question read one snapshot key before its answer.
        ASSERT_EQ(s.size(), 1u);
        for (const auto& [at, t] : c.texts) {
            EXPECT_EQ(s[0].text(at.first, at.second, t.size()), t);
            EXPECT_EQ(s[0].attr(at.first, at.second), colour(10));
        }
        EXPECT_EQ(s[0].text(8, 20, 1), "?");   // the box's corner
        EXPECT_EQ(s[0].text(14, 59, 1), "?");
        // The cursor stands on the default letter: "ZAP Screen <Y/N>? N" starts at column 30 and
        // is 19 long, so its N is at 48. The exit question shows no default letter, and there the
        // cursor stands right behind the text, at 26 + 26 = 52.
        EXPECT_EQ(s[0].cursor_row, c.cursor_row);
        EXPECT_EQ(s[0].cursor_col, c.cursor_col);
        EXPECT_EQ(text(8, 20, 4), "kept");  // the window is closed again
    }
}

TEST_F(questions, review_without_and_with_an_analysis) {
    EXPECT_EQ(form::review_file_path(), "C:\\DATA\\ELM12.$R$");
    struct review_case {
        bool analysed;
        std::vector<std::string> keys;
        bool yes;
        bool viewer;
    };
    // The order matters: the analysis file is written by the first analysed case and stays, so the
    // cases without one have to come first. Enter answers yes just when there is an analysis to
    // view.
    for (const review_case& r : {review_case{false, {"\"a\""}, true, false}, review_case{false, {"Enter"}, false, false},
                                 review_case{false, {"\"x\""}, false, false}, review_case{true, {"\"A\""}, true, false},
                                 review_case{true, {"Enter"}, true, true}, review_case{true, {"Esc"}, false, false}}) {
        SCOPED_TRACE(std::to_string(r.analysed) + r.keys[0]);
        if (r.analysed) report_test::write_file(c / "DATA" / "ELM12.$R$", "x");
        // Preset to the opposite of the expected value, so the check below passes only if
        // ask_review really set the flag.
        form::nav().review_viewer = !r.viewer;
        keys(r.keys);
        EXPECT_EQ(form::ask_review(), r.yes);
        EXPECT_EQ(form::nav().review_viewer, r.viewer);
    }

    // The analysis file from the loop is still there, so this captures the box that offers both
    // viewing and a new analysis.
    keys({"snapattr", "Esc"});
    form::ask_review();
    auto s = snaps();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].text(9, 28, 23), "On-Screen Review Master");
    EXPECT_EQ(s[0].text(10, 31, 17), "Analysis Complete");
    EXPECT_EQ(s[0].text(12, 27, 25), "Press <Return> to View or");
    EXPECT_EQ(s[0].text(13, 27, 25), "Press A to begin Analysis");
    EXPECT_EQ(s[0].cursor_shape, "hidden");

    // Without the file the box loses its viewing lines: the title moves from row 9 to 10 and the
    // prompt from row 13 to 12.
    std::filesystem::remove(c / "DATA" / "ELM12.$R$");
    keys({"snapattr", "Esc"});
    form::ask_review();
    s = snaps();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].text(10, 28, 23), "On-Screen Review Master");
    EXPECT_EQ(s[0].text(12, 27, 25), "Press A to begin Analysis");
}

// COMPS.EXE run as a child: from the programs' directory only, with the
// report name (and -A for an export) and the shell segment handed on.
class comps_child : public questions {
protected:
    // Each run of a planted program appends one line here, so the file shows which copy ran, with
    // what arguments and how often.
    std::filesystem::path record;

    void SetUp() override {
        questions::SetUp();
        std::filesystem::create_directories(c / "PROG");
        record = root / "comps.args";
        // Two copies with different marks are planted and the current directory is the one holding
        // the "data" copy. Starting the program from there instead of from the shell block's
        // program directory would show up in the record.
        plant(c / "PROG" / "COMPS.EXE", "prog");
        plant(c / "DATA" / "COMPS.EXE", "data");
        put_block(shell::off::prog_drive, "C:");
        put_block(shell::off::prog_dir, "\\PROG\\");
        host::change_dir("C:\\DATA");
    }

    void plant(const std::filesystem::path& p, const std::string& who) {
        // ${TSHELL_SEG:+yes} expands to yes only when the variable is set and not empty, so the
        // record shows that it was handed on without depending on its value. The file must also be
        // made executable before it can be started.
        report_test::write_file(p, "#!/bin/sh\necho \"" + who + " $* seg=${TSHELL_SEG:+yes}\" >> '" + record.string() + "'\n");
        chmod(p.c_str(), 0755);
    }
    static void put_block(std::size_t off, const std::string& s) {
        // Runs one step past the text to write the closing zero: "C:" takes three bytes.
        for (std::size_t i = 0; i <= s.size(); ++i) shell::set_block_byte(off + i, i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0);
    }
};

TEST_F(comps_child, command_tail) {
    // The tail begins with a blank, which separates it from the program name.
    EXPECT_EQ(form::comps_command_tail("ELM12.ERC", false), " ELM12.ERC");
    EXPECT_EQ(form::comps_command_tail("ELM12.ERC", true), " ELM12.ERC -A");
}

TEST_F(comps_child, no_keeps_the_save_and_runs_nothing) {
    // Starts as false so that the check below shows the refusal switching it back on.
    form::nav().save_on_exit = false;
    keys({"\"n\""});
    EXPECT_FALSE(form::run_comps_child(key::alt_c));
    EXPECT_TRUE(form::nav().save_on_exit);
    EXPECT_FALSE(std::filesystem::exists(record));
    EXPECT_FALSE(std::filesystem::exists(c / "DATA" / "ELM12.ERC"));
}

TEST_F(comps_child, yes_saves_runs_the_programs_directory_copy_and_reloads) {
    keys({"Enter"});
    EXPECT_TRUE(form::run_comps_child(key::alt_e));
    EXPECT_TRUE(std::filesystem::exists(c / "DATA" / "ELM12.ERC"));
    // Enter accepted the question, and the export key Alt-E is what adds -A.
    EXPECT_EQ(report_test::read_file(record), "prog ELM12.ERC -A seg=yes\n");
    keys({"\"y\""});
    EXPECT_TRUE(form::run_comps_child(key::alt_c));
    // The record grows by a line for the second run, this time without -A because Alt-C imports.
    EXPECT_EQ(report_test::read_file(record), "prog ELM12.ERC -A seg=yes\nprog ELM12.ERC seg=yes\n");
}

}  // namespace
