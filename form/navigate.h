// form/navigate: moving through the pages of the current section: page set-up, autosave, section crossing.
#pragma once

namespace form {

// Runs pages from the first page of start_key's screen letter (plus
// nav().saved_page_offset) until a page is left with a key that ends
// navigation, and returns that key. Crossing into the neighbouring section
// happens only when restricted is false; restricted also ends navigation
// when the next page has another screen letter. menu_flag means the user
// came from the section menu ("MENU" shown, F4 leaves the page).
// With report().resume set, the first page starts on nav().saved_field and
// the flag and the saved offset are cleared. Past the last page of the last
// section (or before the first) section 0 becomes current and Shift-F1 (F3
// when that was the key) is returned. On return nav() holds the page and the
// field that were left.
int navigate(int start_key, bool restricted, bool menu_flag);

// Loads the current page's screen and its needed list behind the
// "Loading Screen" window.
void ensure_page_loaded();

// Clears the screen and shows the current page (nav().page): its screen
// loaded, its frame, the page set-up and draw_page.
void show_page();

// The page set-up: nav().comparable_column from the letter that reached a
// grid layout (0 elsewhere), the lines between the grid's columns, and
// nav().start_field at the column's first field (-1 off the grids).
void setup_page();

// One page display for the autosave: counts nav().autosave_counter down and,
// when it has run out and autosave_pages is not 0, reloads it and saves.
void autosave_tick();

// The report's saved position (report()) from the navigation state, as the
// header is to carry it.
void record_position();

// Writes the report, asking "Error writing %s:  A=Abort/R=Retry \b" on row
// 23 until it works or the user gives up, then the addenda file. 0 when the
// report was written, else the DOS error the user gave up on.
int write_report_with_retry();

}  // namespace form
