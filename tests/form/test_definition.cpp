// The form definition file and the custom page's slots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "form/definition.h"
#include "form/model.h"
#include "form/screens.h"
#include "host/dospath.h"

namespace {

// The slot is counted from zero. A null prompt means that the text is not compared.
struct slot_want {
    int slot;
    int type;
    int length;
    int decimals;
    const char* prompt;
};

struct definition_case {
    const char* name;
    std::string text;
    std::vector<slot_want> visible;  // every other slot stays hidden
};

// Produces n quoted prompts with DOS line ends, numbered from 1, to feed the parser more lines
// than there are slots.
std::string lines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "\"Item " + std::to_string(i + 1) + "\"\r\n";
    return text;
}

std::vector<slot_want> first_slots(int n) {
    std::vector<slot_want> want;
    for (int i = 0; i < n; ++i) want.push_back({i, form::ftype::text, 50, 0, nullptr});
    return want;
}

// Applies the text and then checks all twenty slots: the listed ones against their wanted values,
// the others for being hidden. A definition that spills into a slot it should not touch therefore
// fails as well.
void expect_slots(const definition_case& c) {
    SCOPED_TRACE(c.name);
    form::apply_form_definition(c.text);
    const auto slots = form::screen_fields(form::custom_screen);
    // The loops below index by slot number and into the 20 flags, so a wrong count has to stop
    // here.
    ASSERT_EQ(slots.size(), 20u);
    std::vector<bool> seen(20, false);
    for (const slot_want& w : c.visible) {
        const auto& f = slots[static_cast<std::size_t>(w.slot)];
        SCOPED_TRACE("slot " + std::to_string(w.slot));
        seen[static_cast<std::size_t>(w.slot)] = true;
        EXPECT_EQ(form::field_type(f), w.type);
        EXPECT_EQ(f.length, w.length);
        EXPECT_EQ(form::decimals(f), w.decimals);
        EXPECT_EQ(form::value_colour(f), 6);
        if (w.prompt) {
            EXPECT_STREQ(f.prompt, w.prompt);
        }
        // The position depends on the slot alone: slot 0 sits on row 3 and slot 19 on row 22, with
        // the prompt on the same row.
        EXPECT_EQ(f.row, 3 + w.slot);
        EXPECT_EQ(f.column, 28);
        EXPECT_EQ(f.prompt_row, 3 + w.slot);
        EXPECT_EQ(f.prompt_column, 2);
    }
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!seen[i]) {
            // A hidden slot must also have its default length of 50 and an empty prompt, so
            // nothing of an earlier definition is left in it.
            EXPECT_EQ(form::field_type(slots[i]), form::ftype::hidden) << "slot " << i;
            EXPECT_EQ(slots[i].length, 50) << "slot " << i;
            EXPECT_STREQ(slots[i].prompt, "") << "slot " << i;
        }
}

TEST(FormDefinition, LinesTurnSlotsIntoFields) {
    using namespace form::ftype;
    // A line gives a quoted prompt, then length, keyword and decimals. Lengths of 0, -5 and 80 all
    // end up as 50, and decimals count from 1 to 3 only, so 4 is ignored. In the long line the
    // prompt, length and keyword take 13 characters and the blanks 70, which puts the final 2 at
    // position 84, past the cut at 79, so decimals stay 0.
    const std::vector<definition_case> cases = {
        {"nothing", "", {}},
        {"number with decimals", "\"Sale price\",20,NUMBER,2\r\n", {{0, number, 20, 2, "Sale price"}}},
        {"prompt only", "\"Inspector\"\n", {{0, text, 50, 0, "Inspector"}}},
        {"prompt and length", "\"Inspector\",12\n", {{0, text, 12, 0, "Inspector"}}},
        {"longer length kept at 50", "\"Notes\",80\n", {{0, text, 50, 0, "Notes"}}},
        {"length 50 kept", "\"Notes\",50,RIGHTTEXT\n", {{0, rtext, 50, 0, "Notes"}}},
        {"zero length kept at 50", "\"Notes\",0,NUMBER\n", {{0, number, 50, 0, "Notes"}}},
        {"negative length kept at 50", "\"Notes\",-5\n", {{0, text, 50, 0, "Notes"}}},
        {"empty length item", "\"Notes\",,NUMBER,1\n", {{0, number, 50, 1, "Notes"}}},
        {"fractional length truncated", "\"Notes\",7.9\n", {{0, text, 7, 0, "Notes"}}},
        {"hot box", "\"Rush\",1,HOT_BOX\n", {{0, check, 1, 0, "Rush"}}},
        {"lower-case keyword", "\"Fee\",10,number\n", {{0, number, 10, 0, "Fee"}}},
        {"mixed-case keyword", "\"Fee\",10,RightText\n", {{0, rtext, 10, 0, "Fee"}}},
        {"unknown keyword is text", "\"Fee\",10,MONEY,2\n", {{0, text, 10, 2, "Fee"}}},
        {"decimals out of range ignored", "\"A\",9,NUMBER,4\n\"B\",9,NUMBER,0\n\"C\",9,NUMBER,3\n",
         {{0, number, 9, 0, "A"}, {1, number, 9, 0, "B"}, {2, number, 9, 3, "C"}}},
        {"closing quote missing", "\"Open prompt,20,NUMBER\n", {{0, text, 50, 0, "Open prompt,20,NUMBER"}}},
        {"no comma after the quote", "\"Fee\" 20,NUMBER\n", {{0, text, 50, 0, "Fee"}}},
        {"line without a quote leaves its slot hidden", "Fee,20\n\"Second\"\n", {{1, text, 50, 0, "Second"}}},
        {"empty lines keep their rows", "\n\n\"Third\"", {{2, text, 50, 0, "Third"}}},
        {"trailing blanks removed", "\"Fee\",10,NUMBER,2 \t \r\n", {{0, number, 10, 2, "Fee"}}},
        {"25 lines use 20", lines(25), first_slots(20)},
        {"prompt of 30 characters cut to 25", "\"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\",5\n",
         {{0, text, 5, 0, "ABCDEFGHIJKLMNOPQRSTUVWXY"}}},
        {"Ctrl-Z ends the text", "\"One\"\n\x1A\"Two\"\n", {{0, text, 50, 0, "One"}}},
        {"long line cut at 79", "\"P\",5,NUMBER," + std::string(70, ' ') + "2\n", {{0, number, 5, 0, "P"}}},
    };
    // The cases run one after another on the same slots, so each also shows that the previous
    // definition was cleared.
    for (const auto& c : cases) expect_slots(c);
}

TEST(FormDefinition, ApplyingAgainStartsFromHiddenSlots) {
    form::apply_form_definition("\"A\",5,NUMBER,2\n\"B\"\n");
    // The second text starts with an empty line, so slot 0 has to go back to hidden, and slot 1
    // changes from "B" with length 50 to "C" with length 3.
    expect_slots({"second file", "\n\"C\",3\n", {{1, form::ftype::text, 3, 0, "C"}}});
    // The slots are shared program state; empty text hides them again for the tests that follow.
    form::apply_form_definition("");
}

// The file is looked up in the current DOS directory: ERC91.FRM first, then CUSTOM.FRM.
TEST(FormDefinition, ReadsTheFirstFileThatExists) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path home = fs::temp_directory_path() / ("formdef-" + std::to_string(::getpid()));
    fs::create_directories(home);
    const fs::path previous = fs::current_path();
    ::setenv("ERC_DRIVES", ("C=" + home.string()).c_str(), 1);
    ::unsetenv("ERC_DOSSTATE");
    fs::current_path(home);
    // Called only once the drive map and the current directory point at the temporary directory.
    host::dos_init();

    // Fetches the record anew and returns a copy, so each call after a load sees the new contents.
    const auto slot0 = [] { return form::screen_fields(form::custom_screen)[0]; };
    form::load_form_definition();
    EXPECT_EQ(form::field_type(slot0()), form::ftype::hidden);  // no file: the slots stay hidden

    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded. The name is in lower case to show that the lookup finds it that
    // way too.
    std::ofstream(home / "custom.frm") << "\"From custom\"\r\n";
    form::load_form_definition();
    EXPECT_STREQ(slot0().prompt, "From custom");
    EXPECT_TRUE(form::screen_at(form::custom_screen).loaded);
    EXPECT_NE(slot0().value, nullptr);

    // custom.frm is still there, so getting this prompt proves the order of preference and not
    // just that the file can be read.
    std::ofstream(home / "ERC91.FRM") << "\"From erc91\",9,NUMBER\r\n";
    form::load_form_definition();
    EXPECT_STREQ(slot0().prompt, "From erc91");
    EXPECT_EQ(slot0().length, 9);

    // Goes back first, so that the process is not sitting in the directory being removed. The
    // checks above are EXPECTs, so a failed one still gets to this clean-up.
    fs::current_path(previous);
    fs::remove_all(home);
    form::apply_form_definition("");
}

}  // namespace
