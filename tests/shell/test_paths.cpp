/*
 * Checks how paths are built from the drive and directory fields of an attached segment, how
 * command templates are filled in, and which directory a report name is sent to. Each test puts
 * its fields into the fixture's byte vector and then calls attach(), which writes that vector to
 * the file and has it checked. A field set after attach() changes only the vector until the next
 * attach(). The printer tests work through the process environment, so they unset their variables
 * before they end.
 */
#include "segment_fixture.h"
#include "shell/paths.h"

namespace off = shell::off;

TEST_F(segment_test, build_path_cases) {
    set_field(off::home_drive, "D:");
    set_field(off::home_dir, "\\HOME\\");
    struct test_case {
        const char* what;
        const char* drive;
        const char* dir;
        const char* current;  // DOS current directory of its drive before the call
        std::string expected;
    };
    const test_case cases[] = {
        {"both fields set", "C:", "\\APPR\\DATA\\", "C:\\", "C:\\APPR\\DATA\\ELM.ERC"},
        {"0: stands for home", "0:", "0:", "C:\\", "D:\\HOME\\ELM.ERC"},
        {"0: drive only", "0:", "\\X\\", "C:\\", "D:\\X\\ELM.ERC"},
        {"empty drive is the current drive", "", "\\DATA\\", "C:\\", "C:\\DATA\\ELM.ERC"},
        {"empty dir at a root", "C:", "", "C:\\", "C:\\ELM.ERC"},
        {"empty dir gets a backslash", "C:", "", "C:\\APPR", "C:\\APPR\\ELM.ERC"},
        {"empty dir of another drive", "E:", "", "E:\\SUB", "E:\\SUB\\ELM.ERC"},
        {"both empty", "", "", "C:\\APPR", "C:\\APPR\\ELM.ERC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set_field(off::data_drive, c.drive);
        set_field(off::data_dir, c.dir);
        ASSERT_EQ(host::change_dir(c.current), 0);
        ASSERT_EQ(attach(), shell::shell_status::ok);
        EXPECT_EQ(shell::build_path(off::data_drive, off::data_dir, "ELM.ERC"), c.expected);
        EXPECT_EQ(host::current_drive(), 2) << "the current drive stays";
        // Both drives go back to their roots because SetUp resets only C:, and E: would otherwise
        // stay in \SUB for later tests of the process.
        host::change_dir("C:\\");
        host::change_dir("E:\\");
    }
}

TEST_F(segment_test, expand_command_vars_cases) {
    set_field(off::data_drive, "C:");
    set_field(off::data_dir, "\\DATA\\");
    ASSERT_EQ(attach(), shell::shell_status::ok);
    struct test_case {
        const char* what;
        const char* printer;  // nullptr: PRINTER not set
        std::string templ;
        bool ok;
        std::string expected;
    };
    // The missing printer case pins down partial output: "x &FILE& " is already expanded to "x
    // ELM.ERC " when &LTYPE& fails, and the second &FILE& is not added.
    const test_case cases[] = {
        {"all three", "HPLJ", "REV &LTYPE& &DATPATH&&FILE&", true, "REV HPLJ C:\\DATA\\ELM.ERC"},
        {"any case", "HPLJ", "&ltype&/&DatPath&/&file&", true, "HPLJ/C:\\DATA\\/ELM.ERC"},
        {"lone ampersands", "HPLJ", "a & b && &FIL &", true, "a & b && &FIL &"},
        {"no words", nullptr, "plain text", true, "plain text"},
        {"printer missing stops", nullptr, "x &FILE& &LTYPE& &FILE&", false, "x ELM.ERC "},
        {"empty printer is set", "", "[&LTYPE&]", true, "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.printer)
            setenv("ERC_ENV_PRINTER", c.printer, 1);
        else
            unsetenv("ERC_ENV_PRINTER");
        // Old content shows that the result replaces the string rather than being appended to it.
        std::string out = "stale";
        EXPECT_EQ(shell::expand_command_vars(c.templ, "ELM.ERC", out), c.ok);
        EXPECT_EQ(out, c.expected);
    }
    unsetenv("ERC_ENV_PRINTER");
}

TEST_F(segment_test, host_printer_is_not_the_dos_printer) {
    ASSERT_EQ(attach(), shell::shell_status::ok);
    unsetenv("ERC_ENV_PRINTER");
    setenv("PRINTER", "hostprinter", 1);
    std::string out;
    EXPECT_FALSE(shell::expand_command_vars("&LTYPE&", "A.ERC", out));
    unsetenv("PRINTER");
}

TEST_F(segment_test, report_path_defaults_rule) {
    set_field(off::data_drive, "C:");
    set_field(off::data_dir, "\\DATA\\");
    set_field(off::defaults_drive, "C:");
    set_field(off::defaults_dir, "\\DEF\\");
    ASSERT_EQ(attach(), shell::shell_status::ok);
    // The name has to begin with DEFAULTS, in any case and with anything after it. DEFAULT.ERC is
    // one letter short and goes to the data directory.
    const std::pair<const char*, const char*> cases[] = {
        {"DEFAULTS.ERC", "C:\\DEF\\DEFAULTS.ERC"},
        {"defaults1.erc", "C:\\DEF\\defaults1.erc"},
        {"DefaultsX", "C:\\DEF\\DefaultsX"},
        {"DEFAULT.ERC", "C:\\DATA\\DEFAULT.ERC"},
        {"ELM.ERC", "C:\\DATA\\ELM.ERC"},
        {"", "C:\\DATA\\"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(shell::report_path(name), expected) << name;
}
