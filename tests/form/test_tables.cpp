// Totals and cross-checks over the page tables and the screen records.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "form/address.h"
#include "form/model.h"
#include "form/screens.h"

namespace {

using form::field_record;

// Every field record of the form, once: walking the screen records.
template <typename F>
void for_each_field(F&& f) {
    // Walking the sections instead would count a record several times, since pages such as AL-1
    // and AM-1 share one screen.
    for (int s = 0; s < form::screen_count(); ++s)
        for (const field_record& r : form::screen_fields(s)) f(s, r);
}

// The address parser wants a field number, so "-1" is added and "AA-1" is looked up as "AA-1-1".
// An unknown page throws, which fails the test instead of indexing with a bad section or page.
const form::page_entry& page_named(std::string_view prefix) {
    auto where = form::parse_field_address(std::string(prefix) + "-1");
    if (!where) throw std::runtime_error("no page " + std::string(prefix));
    return form::form_sections[static_cast<std::size_t>(where->section)].pages[static_cast<std::size_t>(where->page)];
}

// Returns the screen number counted from 0: "AA-1" gives 0 and "AZ-2" gives 36.
int screen_named(std::string_view prefix) { return form::screen_of_page(page_named(prefix)); }

TEST(FormTotals, FieldsValueBytesAndTypes) {
    int fields = 0, bytes = 0;
    std::map<int, int> types;
    for_each_field([&](int, const field_record& f) {
        ++fields;
        bytes += f.length + 1;
        ++types[form::field_type(f)];
    });
    EXPECT_EQ(form::screen_count(), 59);
    // A record added, dropped or resized changes these totals, so a deliberate change to the
    // tables has to change the numbers here and the body positions checked further down.
    EXPECT_EQ(fields, 1395);
    EXPECT_EQ(form::body_field_count(), 1395);
    EXPECT_EQ(bytes, 42631);
    // These types have no field in the screen records; the map gains an entry only for a type that
    // was met.
    EXPECT_EQ(types.count(form::ftype::code), 0u);
    EXPECT_EQ(types.count(form::ftype::single_choice), 0u);
    EXPECT_EQ(types.count(11), 0u);
    EXPECT_EQ(types.count(14), 0u);
}

TEST(FormTotals, RowTwentyThreePromptsOnlyOnGridPages) {
    int prompts = 0;
    std::set<int> seen;
    // Only the first two sections are looked at.
    for (int s = 0; s < 2; ++s) {
        const auto& sec = form::form_sections[static_cast<std::size_t>(s)];
        for (const auto& page : sec.pages) {
            const int screen = form::screen_of_page(page);
            int here = 0;
            for (const field_record& f : page.fields)
                if (f.prompt_row == 23 && f.prompt[0] != '\0') ++here;
            if (here > 0) {
                // A non-empty prompt on row 23 is allowed only where the page's letters give a
                // comparable column other than 0.
                EXPECT_NE(form::comparable_column(sec.letter, page.letter), 0) << sec.letter << page.letter;
            }
            // The grid check runs for every page, but prompts are added only when a screen is met
            // for the first time, so pages that share a record count once.
            if (seen.insert(screen).second) prompts += here;
        }
    }
    EXPECT_EQ(prompts, 548);
}

TEST(FormTotals, ChoiceHeadsAreFollowedByTheirOptions) {
    std::map<int, int> heads_by_options;
    for (int s = 0; s < form::screen_count(); ++s) {
        const auto fields = form::screen_fields(s);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (form::field_type(fields[i]) == form::ftype::option) {
                // An option belongs to the head or option right above it.
                ASSERT_GT(i, 0u);
                EXPECT_TRUE(form::is_choice_head(fields[i - 1]) || form::field_type(fields[i - 1]) == form::ftype::option);
                EXPECT_EQ(fields[i].length, 1);
            }
            if (!form::is_choice_head(fields[i])) continue;
            // Counts the unbroken run of options after the head. The index i stays where it is, so
            // the outer loop still visits each option and checks what stands before it.
            int options = 0;
            while (i + 1 + options < fields.size() && form::field_type(fields[i + 1 + options]) == form::ftype::option) ++options;
            // For a head, extra is its number of options: "Occupant:" on page AA-1 has extra 2 and
            // two option records after it.
            EXPECT_EQ(fields[i].extra, options) << "screen " << s << " field " << i + 1;
            // The same extra also picks the accelerator list, which has one entry more than there
            // are options, so two options go with a list of three.
            EXPECT_EQ(form::accelerator_lists[fields[i].extra].size(), static_cast<std::size_t>(options) + 1);
            ++heads_by_options[options];
        }
    }
    // That makes 71 heads with 31 + 2 * 12 + 3 * 28 = 139 options between them.
    EXPECT_EQ(heads_by_options, (std::map<int, int>{{1, 31}, {2, 12}, {3, 28}}));
}

TEST(FormTotals, TextLayoutsFitTheirFields) {
    for_each_field([&](int s, const field_record& f) {
        // Layout number 0 means that the text field has no layout record, which is also why the
        // loop below starts at 1.
        if (!form::is_text_type(f) || f.extra == 0) return;
        // The bound is checked before extra is used as an index. A failure here leaves only the
        // lambda, so the walk goes on with the next field.
        ASSERT_LT(f.extra, 40) << "screen " << s;
        const form::text_layout& t = form::text_layouts[f.extra];
        EXPECT_GE(t.max_length, f.length) << "screen " << s << " layout " << int(f.extra);
        EXPECT_EQ(t.first_row, f.row) << "screen " << s;
    });
    // Each record's rows stay on the screen and within the ten continuation
    // pairs a line table holds.
    for (std::size_t i = 1; i < form::text_layouts.size(); ++i) {
        const auto& t = form::text_layouts[i];
        const int rest = t.max_length - t.first_line_length;
        // Rounds up to whole pairs of continuation rows. With 227 characters, 84 on the first line
        // and a width of 48, the rest is 143 and (143 + 95) / 96 gives 2 pairs. A text that fits
        // on its first line needs none.
        const int pairs = rest > 0 ? (rest + 2 * t.continuation_width - 1) / (2 * t.continuation_width) : 0;
        EXPECT_LE(pairs, 10) << "layout " << i;
        // The first line takes two rows and each pair two more. Starting on row 13 with 2 pairs,
        // the last row is 13 + 1 + 4 = 18.
        EXPECT_LE(t.first_row + 1 + 2 * pairs, 24) << "layout " << i;
        EXPECT_LE(t.first_column + t.upper_row_length, 80) << "layout " << i;
        EXPECT_LE(t.continuation_column + t.continuation_width, 80) << "layout " << i;
        // The upper row holds only the start of the first line, for example 36 of 84 characters;
        // the other 48 go on the row below.
        EXPECT_LE(t.upper_row_length, t.first_line_length) << "layout " << i;
    }
}

TEST(FormTotals, LabelsPromptsAndValuesLieOnTheScreen) {
    for (const auto& sec : form::form_sections) {
        for (const auto& page : sec.pages) {
            for (const auto& l : page.labels) {
                EXPECT_LT(l.row, 25);
                // Columns count from 0, so a label may end in column 79 and the sum may reach 80.
                EXPECT_LE(l.column + std::strlen(l.text), 80u) << l.text;
            }
            for (const field_record& f : page.fields) {
                // Hidden fields are not held to the limits of the screen.
                if (form::field_type(f) == form::ftype::hidden) continue;
                EXPECT_LE(f.prompt_column + std::strlen(f.prompt), 80u) << f.prompt;
                EXPECT_LT(f.prompt_row, 25);
                EXPECT_LT(f.row, 25);
                // A text value may run over several rows, so only its part on the starting row
                // counts. Legal Description is 227 long but takes 36 columns from column 21, which
                // ends at 57.
                const auto width = form::is_text_type(f) ? form::layout_of(f).upper_row_length : f.length;
                EXPECT_LE(f.column + width, 80) << sec.letter << page.letter << " " << f.prompt;
            }
        }
    }
}

TEST(FormScreens, SharedLayoutsUseOneScreenRecord) {
    const std::vector<std::vector<const char*>> shared = {
        {"AL-1", "AM-1", "AO-1", "AP-1"},
        {"AT-1", "AU-1", "AV-1", "AW-1"},
        {"AT-2", "AU-2", "AV-2", "AW-2"},
        {"BB-1", "BC-1", "BD-1"},
        {"BG-1", "BH-1", "BI-1"},
        {"BG-2", "BH-2", "BI-2"},
        {"AG-1", "BK-1"},
    };
    for (const auto& group : shared) {
        const int first = screen_named(group.front());
        // Without this a group whose pages all had no screen would compare equal and pass.
        ASSERT_GE(first, 0);
        for (const char* prefix : group) {
            EXPECT_EQ(screen_named(prefix), first) << prefix;
            // Comparing the pointers shows that the pages use the very same labels and not equal
            // copies.
            EXPECT_EQ(page_named(prefix).labels.data(), page_named(group.front()).labels.data()) << prefix;
        }
    }
    EXPECT_NE(screen_named("AT-1"), screen_named("AT-2"));
}

TEST(FormScreens, EveryPageHasOneScreenAndEveryScreenAPage) {
    std::set<int> used;
    for (const auto& sec : form::form_sections)
        for (const auto& page : sec.pages) {
            const int s = form::screen_of_page(page);
            ASSERT_GE(s, 0);
            used.insert(s);
        }
    // The set drops repeats from shared pages. Its size equals the screen count, so no screen is
    // left without a page.
    EXPECT_EQ(used.size(), 59u);
    for (int s = 0; s < form::screen_count(); ++s) {
        // This looks at shared records, so a test in the same process that fills a needed list or
        // takes an expanded memory handle has to undo it.
        EXPECT_TRUE(form::screen_at(s).needed.empty());
        EXPECT_EQ(form::screen_at(s).ems_handle, -1);
    }
}

TEST(FormScreens, RecordOrderFixesTheReportBodyPositions) {
    // Screen numbers here count from 0: record 1 is screen 0.
    const std::vector<std::pair<const char*, int>> screens = {
        {"AA-1", 0}, {"AF-3", 12}, {"AG-2", 13}, {"AZ-2", 36}, {"BA-1", 37},
        {"BJ-4", 50}, {"BK-1", 51}, {"BL-1", 52}, {"BM-1", 53}, {"BO-1", 54},
        {"BO-3", 56}, {"BP-1", 57}, {"BQ-1", 58},
    };
    for (const auto& [prefix, screen] : screens) EXPECT_EQ(screen_named(prefix), screen) << prefix;
    EXPECT_EQ(form::custom_screen, form::screen_count() - 1);

    const int az2 = screen_named("AZ-2");
    // The position is the number of fields on all earlier screens plus the field's index from 0.
    // AZ-2 starts at 709, so index 2 gives 711 for the field addressed as AZ-2-3.
    EXPECT_EQ(form::body_position(az2, 2), 711);  // AZ-2-3
    EXPECT_EQ(form::body_position(az2, 6), 715);  // AZ-2-7
    EXPECT_EQ(form::body_position(57, 0), 1350);
    // Screen 57 has 25 fields, at 1350 to 1374, and the 20 custom slots follow at 1375 to 1394.
    // The last position is one less than the total of 1395 fields.
    EXPECT_EQ(form::body_position(57, 24), 1374);
    EXPECT_EQ(form::body_position(58, 0), 1375);
    EXPECT_EQ(form::body_position(58, 19), 1394);
    EXPECT_EQ(form::body_position(0, 0), 0);
}

// The example page, field by field.
TEST(FormPages, SubjectInformationPageOne) {
    struct want {
        int prompt_row, prompt_column;
        const char* prompt;
        int type, row, column, length, extra;
    };
    // The rows follow the record order, which fixes the field addresses. The entries of type 4
    // with an empty prompt are the options of the type 2 head above them, whose last number says
    // how many there are.
    const std::vector<want> fields = {
        {5, 2, "Homeowner:", 0, 5, 13, 52, 0},
        {6, 2, "Occupant:", 2, 6, 14, 1, 2},
        {0, 0, "", 4, 6, 28, 1, 0},
        {0, 0, "", 4, 6, 39, 1, 0},
        {8, 2, "Property Address:", 0, 8, 20, 51, 0},
        {9, 2, "City:", 0, 9, 8, 47, 0},
        {10, 2, "County:", 0, 10, 10, 29, 0},
        {11, 2, "State:", 0, 11, 9, 20, 0},
        {11, 32, "Zip+4:", 0, 11, 39, 15, 0},
        {13, 2, "Legal Description:", 0, 13, 21, 227, 9},
        {19, 2, "Property Rights Appraised:", 2, 19, 31, 1, 3},
        {0, 0, "", 4, 19, 39, 1, 0},
        {0, 0, "", 4, 19, 47, 1, 0},
        {0, 0, "", 4, 19, 64, 1, 0},
    };
    const auto& page = page_named("AA-1");
    ASSERT_EQ(page.fields.size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const field_record& f = page.fields[i];
        const want& w = fields[i];
        SCOPED_TRACE("AA-1-" + std::to_string(i + 1));
        // Options have no prompt, and the zeros given for their prompt position only fill the
        // columns of the table, so they are not compared.
        if (w.prompt[0] != '\0') {
            EXPECT_EQ(f.prompt_row, w.prompt_row);
            EXPECT_EQ(f.prompt_column, w.prompt_column);
        }
        EXPECT_STREQ(f.prompt, w.prompt);
        EXPECT_EQ(f.type, w.type);
        EXPECT_EQ(f.row, w.row);
        EXPECT_EQ(f.column, w.column);
        EXPECT_EQ(f.length, w.length);
        EXPECT_EQ(f.colour, 6);
        EXPECT_EQ(f.extra, w.extra);
    }
    // Each of these labels starts two columns right of its one-character choice field: "homeowner"
    // at 16 belongs to the field at 14, "Leasehold" at 66 to the one at 64.
    const std::vector<std::tuple<int, int, const char*>> labels = {
        {6, 16, "homeowner"}, {6, 30, "tenant"}, {6, 41, "vacant"}, {19, 33, "Fee"},
        {19, 41, "PUD"}, {19, 49, "*Condominium"}, {19, 66, "Leasehold"},
    };
    // The page has two more labels in front of the listed ones, hence the offset of 2 in the loop.
    // Of those two only the column of the second is checked.
    ASSERT_EQ(page.labels.size(), labels.size() + 2);
    EXPECT_EQ(page.labels[1].column, 26);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(page.labels[i + 2].row, std::get<0>(labels[i]));
        EXPECT_EQ(page.labels[i + 2].column, std::get<1>(labels[i]));
        EXPECT_STREQ(page.labels[i + 2].text, std::get<2>(labels[i]));
        EXPECT_EQ(page.labels[i + 2].colour, 1);
    }
    // Legal Description spans several lines through its layout record.
    const auto t = form::layout_of(page.fields[9]);
    EXPECT_EQ(t.max_length, 227);
    // 84 is the 36 characters on the upper row plus one full row of 48 below it.
    EXPECT_EQ(t.first_line_length, 84);
    EXPECT_EQ(t.upper_row_length, 36);
    EXPECT_EQ(t.continuation_column, 10);
    EXPECT_EQ(t.continuation_width, 48);
}

TEST(FormPages, CustomPageCompiledAsTwentyHiddenSlots) {
    const auto slots = form::screen_fields(form::custom_screen);
    ASSERT_EQ(slots.size(), 20u);
    // A definition file may have been applied by another test: look at the compiled positions only.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The slots stand on consecutive rows, 3 to 22, with the prompt on the same row as its
        // value.
        EXPECT_EQ(slots[i].row, 3 + i);
        EXPECT_EQ(slots[i].column, 28);
        EXPECT_EQ(slots[i].prompt_row, 3 + i);
        EXPECT_EQ(slots[i].prompt_column, 2);
    }
}

}  // namespace
