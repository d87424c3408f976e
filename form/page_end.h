// form/page_end: the question asked when a page is left, and where its answers send the cursor.
#pragma once

namespace form {

// What the page-end question decided: leave the page with `key`, or go back
// into it at `field`.
struct page_end_answer {
    bool leave = true;
    int key = 0;
    int field = 0;
};

// Asks the question for the current page (nav()), left with `key` from
// `field`. Never asked for F1, Shift-F1, F4, PgUp, PgDn and -1: those return
// at once with the key.
page_end_answer page_end_question(int key, int field);

// Whether the page-end question is asked for a page left with this key.
bool asks_page_end(int key);

}  // namespace form
