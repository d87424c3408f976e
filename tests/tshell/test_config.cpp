#include <cstring>

#include "shell/block.h"
#include "tshell/config.h"
#include "tshell/segment_image.h"
#include "tshell_fixture.h"

namespace off = shell::off;

namespace {

std::string block_text(const std::vector<std::uint8_t>& seg, std::size_t offset) {
    return reinterpret_cast<const char*>(seg.data() + shell::seg_block + offset);
}

std::uint8_t block_at(const std::vector<std::uint8_t>& seg, std::size_t offset) {
    return seg[shell::seg_block + offset];
}

}  // namespace

TEST_F(install_test, good_file_sets_every_kind_of_field) {
    const std::string ini = R"(; a full file
[drives]
C = home
p = bin/

[devices]
lpt1 = out/lpt1.prn
PRN = |cat > /dev/null

[environment]
temp = C:\TEMP
PRINTER = HPLJ

[directories]
home = C:\
data = C:\DATA
defaults = C:/DEFAULTS/
docs = 0:
prog = P:\
print = P:\

[programs]
entry_prog = FORMFILL
print_prog = PRTFORM
use_preface = yes
form_ext = erc

[colours]
0 = 1F
15 = 0x4e

[quick_texts]
a = Average
G = "  Good  "

[options]
keep_backup = no
gross_limit = 30
print_offset = 0x21
insert_mode = yes
autosave_pages = 5
cursor_top = 12
cursor_bottom = 13
comps_as_child = on

[zero_texts]
screen_0 = -0-
printed_1 = None

[misc]
marker = :TAVO: 1991-06-01
size = 212
first_byte = 7
end_marker = :END:X
)";
    tshell::config cfg;
    std::string error;
    ASSERT_TRUE(tshell::read_config(ini, "tshell.ini", root.string(), cfg, error)) << error;

    ASSERT_EQ(cfg.drives.size(), 2u);
    EXPECT_EQ(cfg.drives[0], std::make_pair('C', (root / "home").string()));
    EXPECT_EQ(cfg.drives[1], std::make_pair('P', (root / "bin").string()));
    ASSERT_EQ(cfg.devices.size(), 2u);
    EXPECT_EQ(cfg.devices[0], std::make_pair(std::string("LPT1"), (root / "out" / "lpt1.prn").string()));
    EXPECT_EQ(cfg.devices[1], std::make_pair(std::string("PRN"), std::string("|cat > /dev/null")));
    ASSERT_EQ(cfg.environment.size(), 2u);
    EXPECT_EQ(cfg.environment[0], std::make_pair(std::string("TEMP"), std::string("C:\\TEMP")));

    const std::vector<std::uint8_t> seg = tshell::build_segment(cfg);
    ASSERT_EQ(seg.size(), shell::segment_size);
    EXPECT_EQ(seg[shell::seg_signature], 0xAA);
    EXPECT_EQ(seg[shell::seg_program_id], 171);
    EXPECT_EQ(seg[0], 0);
    EXPECT_EQ(seg[126], 0);

    EXPECT_EQ(block_text(seg, off::home_drive), "C:");
    EXPECT_EQ(block_text(seg, off::home_dir), "\\");
    EXPECT_EQ(block_text(seg, off::data_drive), "C:");
    EXPECT_EQ(block_text(seg, off::data_dir), "\\DATA\\") << "a trailing backslash is added";
    EXPECT_EQ(block_text(seg, off::defaults_dir), "\\DEFAULTS\\");
    EXPECT_EQ(block_text(seg, off::docs_drive), "0:");
    EXPECT_EQ(block_text(seg, off::docs_dir), "0:");
    EXPECT_EQ(block_text(seg, off::sketch_drive), "0:") << "unset directories stand for home";
    EXPECT_EQ(block_text(seg, off::prog_drive), "P:");
    EXPECT_EQ(block_text(seg, off::print_dir), "\\");
    EXPECT_EQ(block_text(seg, off::entry_prog), "FORMFILL");
    EXPECT_EQ(block_text(seg, off::print_prog), "PRTFORM");
    EXPECT_EQ(block_at(seg, off::use_preface), 1);
    EXPECT_EQ(std::memcmp(seg.data() + shell::seg_block + off::form_ext, "ERC\0", 4), 0);

    EXPECT_EQ(block_at(seg, off::colors + 0), 0x1F);
    EXPECT_EQ(block_at(seg, off::colors + 15), 0x4E);

    EXPECT_EQ(block_at(seg, off::quick_texts), 'A');
    EXPECT_EQ(block_text(seg, off::quick_texts + 1), "Average");
    EXPECT_EQ(block_at(seg, off::quick_texts + 15), 'G');
    EXPECT_EQ(block_text(seg, off::quick_texts + 16), "  Good  ");
    EXPECT_EQ(block_at(seg, off::quick_texts + 30), 0) << "unused quick texts stay empty";

    EXPECT_EQ(block_at(seg, off::keep_backup), 0);
    EXPECT_EQ(block_at(seg, off::gross_limit), 30);
    EXPECT_EQ(block_at(seg, off::net_limit), 15) << "default";
    EXPECT_EQ(block_at(seg, off::print_offset), 0x21);
    EXPECT_EQ(block_at(seg, off::insert_mode), 1);
    EXPECT_EQ(block_at(seg, off::autosave_pages), 5);
    EXPECT_EQ(block_at(seg, off::cursor_top), 12);
    EXPECT_EQ(block_at(seg, off::cursor_bottom), 13);
    EXPECT_EQ(block_at(seg, off::comps_as_child), 1);

    EXPECT_EQ(block_text(seg, off::zero_texts), "-0-");
    EXPECT_EQ(block_text(seg, off::zero_texts + 8), "");
    EXPECT_EQ(block_text(seg, off::zero_texts + 16 + 8), "None");

    // Marker, NUL, size word little-endian, data, end marker.
    const std::string marker = ":TAVO: 1991-06-01";
    std::size_t at = off::misc_data;
    EXPECT_EQ(block_text(seg, at), marker);
    at += marker.size() + 1;
    EXPECT_EQ(block_at(seg, at) | block_at(seg, at + 1) << 8, 212);
    EXPECT_EQ(block_at(seg, at + 2), 7);
    EXPECT_EQ(block_text(seg, at + 2 + 212), ":END:X");
}

TEST_F(install_test, every_bad_line_names_file_line_and_fault) {
    struct test_case {
        std::string text;  // appended to the minimal file (8 lines)
        std::string message;
    };
    const test_case cases[] = {
        {"[options]\ncolour = 3\n", "tshell.ini:9: unknown key 'colour'"},
        {"[options]\ngross_limit 3\n", "tshell.ini:9: missing '='"},
        {"[options]\ngross_limit = 256\n", "tshell.ini:9: bad number"},
        {"[options]\ngross_limit = 2x\n", "tshell.ini:9: bad number"},
        {"[options]\nkeep_backup = maybe\n", "tshell.ini:9: bad yes/no value"},
        {"[colours]\n16 = 1F\n", "tshell.ini:9: unknown key '16'"},
        {"[colours]\n3 = 1G\n", "tshell.ini:9: bad number"},
        {"[quick_texts]\nA = 12345678901234\n", "tshell.ini:9: value too long"},
        {"[zero_texts]\nscreen_0 = 12345678\n", "tshell.ini:9: value too long"},
        {"[zero_texts]\nscreen_4 = 0\n", "tshell.ini:9: unknown key 'screen_4'"},
        {"[programs]\nentry_prog = " + std::string(34, 'F') + "\n", "tshell.ini:9: value too long"},
        {"[programs]\nform_ext = ERCX\n", "tshell.ini:9: value too long"},
        {"[directories]\nsketch = C:\\" + std::string(63, 'S') + "\n", "tshell.ini:9: value too long"},
        {"[directories]\nsketch = SKETCH\n", "tshell.ini:9: directory must be \"X:\\DIR\\\" or \"0:\""},
        {"[directories]\nhome = 0:\n", "tshell.ini:9: home cannot be \"0:\""},
        {"[directories]\nsketch = Q:\\SK\\\n", "tshell.ini:9: drive Q: of 'sketch' is not mapped"},
        {"[drives]\nCD = home\n", "tshell.ini:9: bad drive letter 'CD'"},
        {"[drives]\nD = nowhere\n", "tshell.ini:9: no such directory '" + fs::path("ROOT/nowhere").string() + "'"},
        {"[drives]\nD = a;b\n", "tshell.ini:9: value may not contain ';' or '='"},
        {"[devices]\nLPT9 = x\n", "tshell.ini:9: unknown device 'LPT9'"},
        {"[environment]\nMY VAR = 1\n", "tshell.ini:9: bad variable name 'MY VAR'"},
        {"[colors]\n", "tshell.ini:8: unknown section 'colors'"},
        {"[misc\n", "tshell.ini:8: missing ']'"},
        {"[misc]\nmarker = TAVO\n", "tshell.ini:9: marker must begin with \":TAVO:\""},
        {"[misc]\nend_marker = :ENDE\n", "tshell.ini:9: marker must begin with \":END:\""},
        {"[misc]\nmarker = :TAVO:" + std::string(23, 'x') + "\n", "tshell.ini:9: value too long"},
        {"[misc]\nsize = 211\n", "tshell.ini:9: misc data size must be at least 212"},
        {"[misc]\nsize = 500\n", "tshell.ini:9: misc data does not fit the shell block"},
        {"[quick_texts]\nA=1\nB=2\nC=3\nD=4\nE=5\nF=6\nG=7\nH=8\nI=9\nJ=10\nK=11\nL=12\nM=13\n",
         "tshell.ini:21: more than 12 quick texts"},
    };
    // The minimal file is 7 lines; its last line is line 7, so an added
    // section header is line 8 and its first setting line 9.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        tshell::config cfg;
        std::string error;
        EXPECT_FALSE(tshell::read_config(minimal_ini() + c.text, "tshell.ini", root.string(), cfg, error));
        std::string expected = c.message;
        const auto p = expected.find("ROOT");
        if (p != std::string::npos) expected.replace(p, 4, root.string());
        EXPECT_EQ(error, expected);
    }
}

TEST_F(install_test, setting_before_any_section_is_refused) {
    tshell::config cfg;
    std::string error;
    EXPECT_FALSE(tshell::read_config("gross_limit = 3\n", "my.ini", root.string(), cfg, error));
    EXPECT_EQ(error, "my.ini:1: setting outside a section");
}

TEST_F(install_test, misc_data_size_212_is_the_least) {
    for (unsigned size : {211u, 212u, 300u}) {
        tshell::config cfg;
        std::string error;
        const bool ok = tshell::read_config(minimal_ini() + "[misc]\nsize = " + std::to_string(size) + "\n",
                                            "t.ini", root.string(), cfg, error);
        EXPECT_EQ(ok, size >= 212) << size << ": " << error;
    }
}

TEST_F(install_test, program_paths_must_leave_room_for_the_commands) {
    // print: drive + dir + prog + " " + 12 + " " + 74 <= 124, so 36 characters of path.
    const std::string dir31 = "\\" + std::string(29, 'D') + "\\";  // 31 characters
    struct test_case {
        std::string settings;
        bool ok;
        std::string message;
    };
    const test_case cases[] = {
        {"[directories]\nprint = P:" + dir31 + "\n[programs]\nprint_prog = PRT\n", true, ""},
        {"[directories]\nprint = P:" + dir31 + "\n[programs]\nprint_prog = PRTF\n", false,
         "t.ini:11: print program path too long for a print restart command of 124 characters"},
        // The home directory counts when the print directory is "0:".
        {"[directories]\nhome = C:" + dir31 + "\nprint = 0:\n[programs]\nprint_prog = PRTFORM\n", false,
         "t.ini:12: print program path too long for a print restart command of 124 characters"},
        // return: drive + dir + entry + " " + 12 <= 124; the longest fields still fit.
        {"[directories]\nprog = P:\\" + std::string(61, 'P') + "\\\n[programs]\nentry_prog = " +
             std::string(33, 'F') + "\n", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        fs::create_directories(root / "home" / ("D" + std::string(29, 'D')));
        tshell::config cfg;
        std::string error;
        EXPECT_EQ(tshell::read_config(minimal_ini() + c.settings, "t.ini", root.string(), cfg, error), c.ok);
        EXPECT_EQ(error, c.message);
    }
}

TEST_F(install_test, demo_file_is_good) {
    fs::create_directories(root / "demo");
    fs::create_directories(root / "build" / "bin");
    const std::string text = read_text(fs::path(ERC_SOURCE_DIR) / "data" / "tshell.ini");
    ASSERT_FALSE(text.empty());
    // The demo lives in var/demo of the tree, the programs in build/bin.
    fs::create_directories(root / "var" / "demo");
    tshell::config cfg;
    std::string error;
    EXPECT_TRUE(tshell::read_config(text, "tshell.ini", (root / "var" / "demo").string(), cfg, error)) << error;
    EXPECT_EQ(cfg.resolved("print").drive, "P:");
    EXPECT_EQ(cfg.resolved("data").drive, "C:");
}
