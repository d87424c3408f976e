// form/nav_state: where the user is in the form: section, page, screen, field and comparable column, shared by navigation, drawing, menus and the main loop.
#pragma once

#include <array>
#include <string>

namespace form {

struct nav_state {
    // Section index is form::current_section_index() (model.h).
    int page = 0;              // index into the current section's page table
    char letter = 0;           // current screen letter, 0 when unset
    int page_in_screen = 0;    // page number within the screen, from 0
    int field = -1;            // current field index, -1 while a page is left
    int field_count = 0;       // field records of the page
    int last_editable = -1;    // index of the page's last editable field
    int comparable_column = 0; // 0 when the page is not a grid page
    int start_field = -1;      // set by the page set-up of a grid column, -1 none

    // Saved position for resuming after the section menu (the header's
    // saved position and the resume/menu-first flags are in report_state).
    char saved_letter = 0;
    int saved_page_offset = 0;
    int saved_field = 0;

    // Cleared when the user leaves without saving; when set the report is
    // written as the main loop ends.
    bool save_on_exit = false;
    // Page displays left before the next automatic save.
    int autosave_counter = 0;

    // The drawing switch: field handlers redraw what they change only while
    // the field entry loop of a page runs.
    bool drawing = false;
    // The main loop is running (allocation failures then save first).
    bool in_main_loop = false;

    // Before-values of the field being entered: its value (up to 100
    // characters) and, for a choice head, the options' one-character values.
    std::string before_value;
    std::array<char, 9> before_options{};

    // The exit to leave the program with, chosen in a review question.
    bool review_viewer = false;
};

nav_state& nav();

}  // namespace form
