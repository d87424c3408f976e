// tests/form/nav_fixture: a report open on drive C: with a fresh navigation state, for driving pages with pushed keys.
#pragma once

#include <string>

#include "console/keyboard.h"
#include "form/entry_services.h"
#include "form/model.h"
#include "form/nav_state.h"
#include "form/navigate.h"
#include "form/report_state.h"
#include "host/terminal.h"
#include "report_fixture.h"

namespace nav_test {

namespace key = console::key;

class pages : public report_test::report_files {
protected:
    void SetUp() override {
        report_files::SetUp();
        console::clear_pushed_keys();
        form::services() = form::entry_services{};
        form::nav() = form::nav_state{};
        form::nav().save_on_exit = true;
        form::select_section(0);
        start_report("T.ERC");
    }

    void TearDown() override {
        form::services() = form::entry_services{};
        form::select_section(0);
        report_files::TearDown();
    }

    // Makes the page of letter (+ offset) of the section current and shows it.
    static void open_page(int section, char letter, int offset = 0) {
        form::select_section(section);
        form::nav().page = form::find_page(letter, offset);
        form::nav().letter = letter;
        form::nav().page_in_screen = offset;
        form::show_page();
    }

    static std::string text_at(int row, int col, int n) { return report_test::row_text(row).substr(col, n); }

    bool report_written() const { return std::filesystem::exists(c / "DATA" / "T.ERC"); }
};

}  // namespace nav_test
