// How formfill opens a report under tshell: a new report and the DEFAULTS
// addenda, and a report whose header gives no place to resume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "key_lists.h"
#include "report_bytes.h"

namespace {

using bb::keys;
using bb::create_elm;

// An addenda file: version 2, then one line record per section of the 43;
// the first section holds one line of text, the others none.
std::string addenda_with_first_line(const std::string& text) {
    auto record = [](const std::string& t) {
        std::string r;
        r += static_cast<char>(t.size() + 7);
        r += "\xFF\xFF\xFF\xFF";
        r += t;
        r += '\0';
        r += '\0';
        r += '\0';
        return r;
    };
    std::string file(1, '\x02');
    file += record(text);
    for (int s = 1; s < 43; ++s) file += record("");
    return file;
}

TEST(formfill_open, a_new_report_gets_its_addenda_from_the_defaults_at_once) {
    struct where_case {
        const char* name;
        const char* defaults_file;  // nullptr: none
        bool written;
    };
    const where_case cases[] = {
        {"in the defaults directory", "C/DEFAULTS/DEFAULTS.ERA", true},
        {"in the addenda directory", "C/ADDENDA/DEFAULTS.ERA", true},
        {"no defaults", nullptr, false},
    };
    for (const where_case& c : cases) {
        SCOPED_TRACE(c.name);
        bb::sandbox box;
        box.write_install();
        if (c.defaults_file) box.write_file(c.defaults_file, addenda_with_first_line("Prepared for relocation."));
        // The script runs out on the first page: formfill itself saves nothing.
        const auto r = box.run_tshell(create_elm);
        EXPECT_EQ(r.exit_code, 3);
        EXPECT_FALSE(bb::fs::exists(box.c_drive() / "DATA" / "ELM.ERC"));
        const std::string addenda = box.read_file("C/ADDENDA/ELM.ERA");
        EXPECT_EQ(!addenda.empty(), c.written);
        if (c.written) {
            EXPECT_EQ(addenda[0], 2);
            EXPECT_NE(addenda.find("Prepared for relocation."), std::string::npos);
        }
    }
}

TEST(formfill_open, a_header_without_a_usable_position_opens_the_menus_first) {
    bb::sandbox box;
    box.write_install();
    box.run_tshell({"\"N\"", "\"ELM\"", "Enter", "\"Ann Ford\"", "Enter", "F3", "\"Y\"", "Esc"});
    std::string file = box.read_file("C/DATA/ELM.ERC");
    ASSERT_FALSE(file.empty());
    // A checksum that does not match: the values stay, the position does not count.
    file[127] = static_cast<char>(static_cast<unsigned char>(file[127]) ^ 0x55);
    box.write_file("C/DATA/ELM.ERC", file);

    const auto r = box.run_tshell({"Enter", "snap", "\"a\"", "snap", "\"b\"", "snap", "F3", "\"Y\"", "Esc"});
    EXPECT_EQ(r.exit_code, 0) << r.raw_screen;
    ASSERT_GE(r.snaps.size(), 3u) << r.raw_screen;
    EXPECT_TRUE(r.snaps[0].contains("B. Miscellaneous")) << r.raw_screen;
    EXPECT_TRUE(r.snaps[1].contains("Menu A")) << r.raw_screen;
    EXPECT_EQ(r.snaps[2].row(0).substr(0, 5), "AB-1-") << r.raw_screen;
    EXPECT_EQ(r.snaps[2].row(24).substr(10, 4), "MENU");

    // Saved again: the checksum holds, the values are there, and the header
    // remembers the page chosen from the menu.
    const std::string saved = box.read_file("C/DATA/ELM.ERC");
    EXPECT_EQ(static_cast<unsigned char>(saved[127]), bb::body_checksum(saved));
    EXPECT_EQ(bb::report_values(saved)[bb::aa1_first], "Ann Ford");
    EXPECT_EQ(saved[18], 0);
    EXPECT_EQ(saved[19], 'B');
    EXPECT_EQ(saved[20], 0);
}

}  // namespace
