// form/screens: the screen records in report body order, the minimal value store and the comparable columns.
#include "form/screens.h"

#include <algorithm>
#include <array>

#include "form/pages.h"
#include "form/screen_store.h"

namespace form {

namespace {

// Page order, section A then B, each shared layout once; the dimension list
// (AG-1, shared with BK-1) stands at BK-1 and the custom page last. This
// order is the order of the values in every report file.
constinit std::array<screen_record, 59> screen_table = {{
    {aa1_fields},  // 1 AA-1
    {aa2_fields},  // 2 AA-2
    {ab1_fields},  // 3 AB-1
    {ac1_fields},  // 4 AC-1
    {ad1_fields},  // 5 AD-1
    {ad2_fields},  // 6 AD-2
    {ad3_fields},  // 7 AD-3
    {ad4_fields},  // 8 AD-4
    {ae1_fields},  // 9 AE-1
    {ae2_fields},  // 10 AE-2
    {af1_fields},  // 11 AF-1
    {af2_fields},  // 12 AF-2
    {af3_fields},  // 13 AF-3
    {ag2_fields},  // 14 AG-2
    {ah1_fields},  // 15 AH-1
    {ah2_fields},  // 16 AH-2
    {ai1_fields},  // 17 AI-1
    {ai2_fields},  // 18 AI-2
    {aj1_fields},  // 19 AJ-1
    {aj2_fields},  // 20 AJ-2
    {ak1_fields},  // 21 AK-1
    {al1_fields},  // 22 AL-1
    {aq1_fields},  // 23 AQ-1
    {aq2_fields},  // 24 AQ-2
    {ar1_fields},  // 25 AR-1
    {ar2_fields},  // 26 AR-2
    {ar3_fields},  // 27 AR-3
    {as1_fields},  // 28 AS-1
    {as2_fields},  // 29 AS-2
    {as3_fields},  // 30 AS-3
    {at1_fields},  // 31 AT-1
    {at2_fields},  // 32 AT-2
    {ax1_fields},  // 33 AX-1
    {ax2_fields},  // 34 AX-2
    {ax3_fields},  // 35 AX-3
    {az1_fields},  // 36 AZ-1
    {az2_fields},  // 37 AZ-2
    {ba1_fields},  // 38 BA-1
    {bb1_fields},  // 39 BB-1
    {be1_fields},  // 40 BE-1
    {be2_fields},  // 41 BE-2
    {bf1_fields},  // 42 BF-1
    {bf2_fields},  // 43 BF-2
    {bf3_fields},  // 44 BF-3
    {bf4_fields},  // 45 BF-4
    {bg1_fields},  // 46 BG-1
    {bg2_fields},  // 47 BG-2
    {bj1_fields},  // 48 BJ-1
    {bj2_fields},  // 49 BJ-2
    {bj3_fields},  // 50 BJ-3
    {bj4_fields},  // 51 BJ-4
    {ag1_fields},  // 52 AG-1 (BK-1)
    {bl1_fields},  // 53 BL-1
    {bm1_fields},  // 54 BM-1
    {bo1_fields},  // 55 BO-1
    {bo2_fields},  // 56 BO-2
    {bo3_fields},  // 57 BO-3
    {bp1_fields},  // 58 BP-1
    {bq1_fields},  // 59 BQ-1
}};

struct column_rule {
    char section;
    char screen;
    int column;
};

constexpr std::array<column_rule, 14> column_rules = {{
    {'A', 'L', 1}, {'A', 'M', 2}, {'A', 'O', 3}, {'A', 'P', 4},
    {'A', 'T', 1}, {'A', 'U', 2}, {'A', 'V', 3}, {'A', 'W', 4},
    {'B', 'B', 2}, {'B', 'C', 3}, {'B', 'D', 4},
    {'B', 'G', 2}, {'B', 'H', 3}, {'B', 'I', 4},
}};

}  // namespace

int screen_count() { return static_cast<int>(screen_table.size()); }

screen_record& screen_at(int screen) { return screen_table.at(static_cast<std::size_t>(screen)); }

std::span<field_record> screen_fields(int screen) { return screen_at(screen).fields; }

int body_position(int screen, int field) {
    int position = 0;
    for (int i = 0; i < screen; ++i) position += static_cast<int>(screen_table[static_cast<std::size_t>(i)].fields.size());
    return position + field;
}

int body_field_count() { return body_position(screen_count(), 0); }

void ensure_screen_loaded(int screen) {
    const int list[] = {screen + 1, 0};
    load_screen_list(list);
}

void load_screens(std::span<const int> list) { load_screen_list(list); }

int comparable_column(char section_letter, char screen_letter) {
    auto it = std::find_if(column_rules.begin(), column_rules.end(), [&](const column_rule& r) {
        return r.section == section_letter && r.screen == screen_letter;
    });
    return it == column_rules.end() ? 0 : it->column;
}

}  // namespace form
