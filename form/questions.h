// form/questions: the small question boxes: leaving without saving, zapping, comparables import/export and review.
#pragma once

#include <string>

namespace form {

// "Exit Without Saving?": true for yes. F3 saves (report and addenda) and answers yes.
bool ask_exit_without_saving();

// Alt-C (import from comps), Alt-E (export to comps), Alt-M (import from MLS): true for yes.
bool ask_comps_question(int key);

// Where the zap applies: the screen, a grid comparable column, or an addendum.
namespace zap_where {
constexpr int screen = 0;
constexpr int comparable = 1;
constexpr int addendum = 2;
}  // namespace zap_where
// "ZAP ... <Y/N>? N": true for yes; every key but Y, y, N, n and Enter is ignored.
bool ask_zap(int where);

// The review question: true to run the review; Enter over an existing
// analysis also sets nav().review_viewer.
bool ask_review();
// The review program's file: the report in the data directory with ".$R$"
// in place of its extension.
std::string review_file_path();

// Writes the report and the addenda file once (no Abort/Retry loop) and
// blanks row 24: what F2 and F3 in the menus and questions do. 0 or the DOS error.
int save_report_now();

}  // namespace form
