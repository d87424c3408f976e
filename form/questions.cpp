// form/questions: the small question boxes: leaving without saving, zapping, comparables import/export and review.
#include "form/questions.h"

#include <string>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/text.h"
#include "console/window.h"
#include "form/addenda_file.h"
#include "form/file_util.h"
#include "form/navigate.h"
#include "form/nav_state.h"
#include "form/report_file.h"
#include "form/report_state.h"
#include "shell/block.h"
#include "shell/paths.h"

namespace form {

namespace {

namespace key = console::key;

constexpr int box_colour = 10;
// Both corners belong to the frame. Every text row in the questions below is an absolute screen
// position inside it, so moving the box means moving those positions and the cursor columns too.
constexpr int box_top = 8, box_left = 20, box_bottom = 14, box_right = 59;

// The box with its shadow, restored when the question is answered.
class question_box {
public:
    // The saved window is one row and one column larger than the frame, rows 8 to 15 and columns
    // 20 to 60, to take in the shadow. scoped_window takes row before column here, while draw_box
    // takes column before row.
    question_box() : window_(box_top, box_left, box_bottom + 1, box_right + 1) {
        console::draw_box(box_left, box_top, box_right, box_bottom, "", box_colour);
    }
    void text(int row, int col, std::string_view t) { console::put_text(row, col, t, box_colour); }

private:
    console::scoped_window window_;
};

// Waits for a key the question knows; every other key is ignored.
// Returns 1 for yes, 0 for no.
template <typename Answer>
bool read_answer(Answer answer) {
    // The answer function maps a key to 1, 0 or a negative number. A negative result waits for the
    // next key, so the loop ends only on a key the question accepts.
    for (;;)
        if (const int a = answer(console::get_key()); a >= 0) return a == 1;
}

}  // namespace

int save_report_now() {
    // The header keeps where the user is, so a later start resumes there.
    record_position();
    int rc = write_report(report().report_path);
    // The addenda are saved even when the report failed, and the first error wins: an addenda
    // error is returned only if the report gave 0.
    if (const int addenda = save_addenda(); rc == 0) rc = addenda;
    console::put_text(24, 0, std::string(22, ' '), 11);
    return rc;
}

bool ask_exit_without_saving() {
    question_box box;
    box.text(9, 36, "WARNING!");
    box.text(10, 22, "You Are About To Exit Without Saving");
    box.text(11, 26, "Exit Without Saving? (Y/N)");
    box.text(13, 28, "or F3 to Save and Exit");
    console::cursor_from_shell();
    // The text starts at column 26 and is 26 characters long, so column 52 is the cell just after
    // it.
    console::set_cursor(11, 52);
    return read_answer([](int k) {
        if (k == 'Y' || k == 'y') return 1;
        // Enter counts as no, so leaving without saving takes a deliberate Y.
        if (k == 'N' || k == 'n' || k == key::enter) return 0;
        if (k == key::f3) {
            save_report_now();
            return 1;
        }
        return -1;
    });
}

bool ask_comps_question(int k) {
    question_box box;
    if (k == key::alt_e) {
        // The Y shown at the end is the default that Enter accepts. The text starts at column 22
        // and its Y is 34 characters further on, so the cursor stands on it at column 56; a
        // changed text needs a new column.
        box.text(11, 22, "Export Market Grid Data to Comps? Y");
        console::set_cursor(11, 56);
    } else if (k == key::alt_m) {
        box.text(11, 22, "Import Market Grid Data from MLS? Y");
        console::set_cursor(11, 56);
    } else {
        box.text(11, 21, "Import Market Grid Data from Comps? Y");
        console::set_cursor(11, 57);
    }
    console::cursor_from_shell();
    return read_answer([](int a) {
        // Enter means yes here, matching the Y on screen, unlike in the exit and zap questions.
        if (a == 'Y' || a == 'y' || a == key::enter) return 1;
        if (a == 'N' || a == 'n') return 0;
        return -1;
    });
}

bool ask_zap(int where) {
    question_box box;
    // Values other than comparable and addendum fall through to the screen wording. In all three
    // cases the cursor stands on the default N, for example 31 + 16 = 47 for the comparable.
    if (where == zap_where::comparable) {
        box.text(11, 31, "ZAP Comp <Y/N>? N");
        console::set_cursor(11, 47);
    } else if (where == zap_where::addendum) {
        box.text(11, 29, "ZAP Addendum <Y/N>? N");
        console::set_cursor(11, 49);
    } else {
        box.text(11, 30, "ZAP Screen <Y/N>? N");
        console::set_cursor(11, 48);
    }
    console::cursor_from_shell();
    return read_answer([](int a) {
        if (a == 'Y' || a == 'y') return 1;
        // Enter takes the N on screen, so nothing is zapped without a typed Y.
        if (a == 'N' || a == 'n' || a == key::enter) return 0;
        return -1;
    });
}

std::string review_file_path() {
    std::string path = shell::build_path(shell::off::data_drive, shell::off::data_dir, report().report_name);
    // Only the file name's extension goes: a point in a directory name stays.
    const auto name_at = path.find_last_of("\\:");
    // The search starts after the last backslash or colon, or at 0 when there is neither.
    // C:\R.D\HOUSE.RPT gives C:\R.D\HOUSE.$R$, and a name without a point just gets the extension
    // added.
    const auto point = path.find('.', name_at == std::string::npos ? 0 : name_at + 1);
    if (point != std::string::npos) path.erase(point);
    return path + ".$R$";
}

bool ask_review() {
    // The existence of the review file is what decides between the two wordings and whether Enter
    // is accepted.
    const bool analysed = file_exists(review_file_path());
    question_box box;
    if (analysed) {
        box.text(9, 28, "On-Screen Review Master");
        box.text(10, 31, "Analysis Complete");
        box.text(12, 27, "Press <Return> to View or");
        box.text(13, 27, "Press A to begin Analysis");
    } else {
        box.text(10, 28, "On-Screen Review Master");
        box.text(12, 27, "Press A to begin Analysis");
    }
    console::cursor_hide();
    // A single key settles this question: unlike read_answer there is no loop, so any key that is
    // not accepted below returns false at once.
    const int k = console::get_key();
    // Cleared on every answer, so that a viewer choice from an earlier question cannot carry over
    // into a new analysis.
    nav().review_viewer = false;
    if (k == 'A' || k == 'a') return true;
    if (k == key::enter && analysed) {
        nav().review_viewer = true;
        return true;
    }
    return false;
}

}  // namespace form
