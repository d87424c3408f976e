/*
 * Checks when a segment file is accepted, that setters write through to the file, how the two
 * command slots are bounded, and how the release version is read from a map file on drive C:.
 * Tests that need a valid segment go through attach(), while the validation tests write the file
 * and set TSHELL_SEG themselves so they can damage the file or the variable in between. The
 * mapping is process-wide state, which the fixture drops after each test.
 */
#include <unistd.h>

#include "segment_fixture.h"

using shell::shell_status;

TEST_F(segment_test, validation_cases) {
    struct test_case {
        const char* what;
        std::string suffix;
        std::size_t truncate_to;  // 0 = full size
        std::uint8_t signature, program_id;
        shell_status expected;
    };
    const test_case cases[] = {
        {"plain path", "", 0, 0xAA, 171, shell_status::ok},
        {"offset 0", "@0", 0, 0xAA, 171, shell_status::ok},
        {"offset 0x0", "@0x0", 0, 0xAA, 171, shell_status::ok},
        {"offset 2", "@2", 0, 0xAA, 171, shell_status::no_segment},
        {"offset 0x10", "@0x10", 0, 0xAA, 171, shell_status::no_segment},
        {"offset not a number", "@zero", 0, 0xAA, 171, shell_status::no_segment},
        {"empty offset", "@", 0, 0xAA, 171, shell_status::no_segment},
        {"missing file", ".missing", 0, 0xAA, 171, shell_status::no_segment},
        {"short file", "", 300, 0xAA, 171, shell_status::no_segment},
        {"bad signature", "", 0, 0xAB, 171, shell_status::no_segment},
        {"other program id", "", 0, 0xAA, 170, shell_status::improper_logon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The byte vector lasts through the loop, so both bytes are set in every pass; a bad
        // signature would otherwise carry over to the next case.
        seg[shell::seg_signature] = c.signature;
        seg[shell::seg_program_id] = c.program_id;
        write_segment();
        // The cut has to come after the write and before the check, which is why attach() is not
        // used here.
        if (c.truncate_to) fs::resize_file(seg_path, c.truncate_to);
        setenv("TSHELL_SEG", (seg_path.string() + c.suffix).c_str(), 1);
        EXPECT_EQ(shell::check_shell(171), c.expected);
        // A refused check must also end the mapping of an earlier one: the offset 2 case runs
        // straight after three accepted cases and still expects null.
        EXPECT_EQ(shell::validated_segment() != nullptr, c.expected == shell_status::ok);
        EXPECT_EQ(shell::block() != nullptr, c.expected == shell_status::ok);
    }
}

TEST_F(segment_test, missing_variable_is_no_segment) {
    unsetenv("TSHELL_SEG");
    EXPECT_EQ(shell::check_shell(171), shell_status::no_segment);
    // Without a segment the setter reports failure and the getter gives an empty string.
    EXPECT_FALSE(shell::set_next_command("X"));
    EXPECT_EQ(shell::get_next_command(), "");
}

TEST_F(segment_test, file_of_another_user_is_no_segment) {
    // Changing a file's owner to another user takes root, so other users skip the test.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file away";
    write_segment();
    ASSERT_EQ(chown(seg_path.c_str(), 4242, 4242), 0);
    setenv("TSHELL_SEG", seg_path.c_str(), 1);
    EXPECT_EQ(shell::check_shell(171), shell_status::no_segment);
}

TEST_F(segment_test, writes_land_in_the_file) {
    ASSERT_EQ(attach(), shell_status::ok);
    shell::set_block_byte(shell::off::insert_mode, 1);
    ASSERT_TRUE(shell::set_next_command("P:\\PRTFORM ELM.ERC"));
    ASSERT_TRUE(shell::set_return_command("P:\\FORMFILL ELM.ERC"));
    // Reading the file by its path, not through the mapping, shows that the setters changed the
    // file itself.
    const std::string bytes = file_bytes();
    EXPECT_EQ(bytes[shell::seg_block + shell::off::insert_mode], 1);
    // The command is 18 characters and two NULs follow, hence 20 bytes. The explicit length keeps
    // those NULs, since a string built from the literal alone would stop at the first one.
    EXPECT_EQ(bytes.substr(0, 20), std::string("P:\\PRTFORM ELM.ERC\0\0", 20));
    EXPECT_EQ(bytes.substr(126, 21), std::string("P:\\FORMFILL ELM.ERC\0\0", 21));
}

// A slot takes 126 bytes: 124 characters at offsets 0 to 123, then NULs at 124 and 125. The return
// command therefore starts at 126, directly after the next command.
TEST_F(segment_test, command_slots_hold_124_characters) {
    ASSERT_EQ(attach(), shell_status::ok);
    const std::string fits(124, 'A');
    const std::string too_long(125, 'B');
    struct slot {
        bool (*set)(std::string_view);
        std::string (*get)();
        std::size_t offset;
    };
    const slot slots[] = {{shell::set_next_command, shell::get_next_command, shell::seg_next_command},
                          {shell::set_return_command, shell::get_return_command, shell::seg_return_command}};
    for (const auto& s : slots) {
        SCOPED_TRACE(s.offset);
        ASSERT_TRUE(s.set(fits));
        EXPECT_EQ(s.get(), fits);
        const std::uint8_t* seg_bytes = shell::validated_segment();
        EXPECT_EQ(seg_bytes[s.offset + 124], 0);
        EXPECT_EQ(seg_bytes[s.offset + 125], 0);

        EXPECT_FALSE(s.set(too_long));
        EXPECT_EQ(s.get(), fits) << "a refused command leaves the slot as it was";

        // The slot still holds 124 letters A at this point, so a short command shows that two NULs
        // end the new text and the old tail is not read back.
        ASSERT_TRUE(s.set("ABC"));
        EXPECT_EQ(s.get(), "ABC");
        EXPECT_EQ(seg_bytes[s.offset + 3], 0);
        EXPECT_EQ(seg_bytes[s.offset + 4], 0);
    }
    EXPECT_EQ(shell::validated_segment()[shell::seg_signature], 0xAA) << "nothing written past a slot";
}

TEST_F(segment_test, release_version_from_map_file) {
    // The version is expected on the eighth line counted from the marker, so these six lines fill
    // the gap between the first line and it.
    const std::string lines2to7 = "two\r\nthree\r\nfour\r\nfive\r\nsix\r\nseven\r\n";
    struct test_case {
        const char* what;
        const char* file_name;  // nullptr: no map file
        std::string content;
        std::string expected;
    };
    // The literals are split after \x1A because a hex escape takes in every hex digit that
    // follows, and "\x1A1" would be read as one character. In the cut case, "1.63." and ten digits
    // make up the 15 characters kept.
    const test_case cases[] = {
        {"no map file", nullptr, "", "1.63.??"},
        {"good file", "ERC_MAP.FMI", "title text\x1A" "1st\r\n" + lines2to7 + "  2.05.17 \t\r\n", "2.05.17"},
        {"lower-case name found", "erc_map.fmi", "\x1A" "1\n" + lines2to7 + "3.1\n", "3.1"},
        {"no end-of-text marker", "ERC_MAP.FMI", "1\n" + lines2to7 + "3.1\n", "1.63.??"},
        {"marker not followed by 1", "ERC_MAP.FMI", "\x1A" "2\n" + lines2to7 + "3.1\n", "1.63.??"},
        {"only seven lines", "ERC_MAP.FMI", "\x1A" "1\n" + lines2to7, "1.63.??"},
        {"blank eighth line", "ERC_MAP.FMI", "\x1A" "1\n" + lines2to7 + "   \r\n", "1.63.??"},
        {"cut to 15", "ERC_MAP.FMI", "\x1A" "1\n" + lines2to7 + "1.63.1234567890123\n", "1.63.1234567890"},
        {"eighth line without newline", "ERC_MAP.FMI", "\x1A" "1\n" + lines2to7 + "4.0", "4.0"},
        {"long fifth line is cut, not split", "ERC_MAP.FMI",
         "\x1A" "1\ntwo\nthree\nfour\n" + std::string(600, 'x') + "\nsix\nseven\n5.5\n", "5.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Files of any name are removed, not just ERC_MAP.FMI, so the lower-case file of one case
        // cannot be found by the next. The APPR directory stays for other tests.
        for (const auto& e : fs::directory_iterator(drive_dir() / "c"))
            if (e.is_regular_file()) fs::remove(e.path());
        if (c.file_name) write_file(drive_dir() / "c" / c.file_name, c.content);
        ASSERT_EQ(attach(), shell_status::ok);
        EXPECT_EQ(shell::release_version(), c.expected);
    }
}

TEST_F(segment_test, map_file_is_named_after_form_ext) {
    set_field(shell::off::form_ext, "XYZ");
    write_file(drive_dir() / "c" / "XYZ_MAP.FMI", "\x1A" "1\n2\n3\n4\n5\n6\n7\n9.9\n");
    ASSERT_EQ(attach(), shell_status::ok);
    EXPECT_EQ(shell::release_version(), "9.9");
    // TearDown removes only ERC_MAP.FMI, so this test deletes its own map file from the shared
    // drive.
    fs::remove(drive_dir() / "c" / "XYZ_MAP.FMI");
}
