/*
 * Checks how DOS device names such as PRN, LPT1 and NUL turn into a host file, a spool command or
 * nothing, and how bytes and errors travel to them. A test sets ERC_DEVICES, writes through
 * write_to_device or a DOS file handle, and reads the result back from the host directory.
 * Critical errors reach a static handler, which records them in one shared list and takes its
 * replies from another; both are emptied before each test.
 */
#include "dos_fixture.h"

#include "host/devices.h"
#include "host/dosfile.h"

#include <string>
#include <vector>

using namespace host;

namespace {

class devices : public dos_drives {
 protected:
  void SetUp() override {
    // The base class goes first, because base is empty until its SetUp has made the directory.
    dos_drives::SetUp();
    setenv("ERC_DATA_HOST", base.c_str(), 1);
    calls.clear();
    answers.clear();
    set_critical_error_handler(nullptr);
  }
  void TearDown() override {
    set_critical_error_handler(nullptr);
    unsetenv("ERC_DATA_HOST");
    dos_drives::TearDown();
  }
  struct call { int code; std::string device; };
  static inline std::vector<call> calls;
  static inline std::vector<critical_action> answers;
  // Replies are used up from the front. Once none are left the answer is fail, so an unexpected
  // error ends the operation instead of retrying without end.
  static critical_action handler(int code, std::string_view device) {
    calls.push_back({code, std::string(device)});
    critical_action a = answers.empty() ? critical_action::fail : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return a;
  }
};

TEST_F(devices, targets_follow_the_map_and_the_defaults) {
  // Malformed entries do not disturb their neighbours, and names match in either case. LPT2 with
  // an empty target gets the same kind of default file as the unlisted LPT3, and AUX takes the
  // COM1 entry.
  setenv("ERC_DEVICES", "lpt1=|lp -o raw;PRN=/x/print.out;COM1=/x/com1;bad;=;LPT9=/y;LPT2=", 1);
  struct { const char* device; device_target::kind how; std::string where; } cases[] = {
      {"PRN", device_target::kind::file, "/x/print.out"},
      {"LPT1", device_target::kind::command, "lp -o raw"},
      {"aux", device_target::kind::file, "/x/com1"},
      {"LPT2", device_target::kind::file, base + "/LPT2.PRN"},
      {"LPT3", device_target::kind::file, base + "/LPT3.PRN"},
      {"CON", device_target::kind::file, base + "/CON.PRN"},
      {"NUL", device_target::kind::discard, ""},
  };
  for (const auto& t : cases) {
    device_target got = device_target_of(t.device);
    EXPECT_EQ(got.how, t.how) << t.device;
    EXPECT_EQ(got.where, t.where) << t.device;
  }
  setenv("ERC_DEVICES", "LPT1=/z/l1", 1);
  EXPECT_EQ(device_target_of("PRN").where, "/z/l1") << "PRN is LPT1 unless mapped";
}

TEST_F(devices, file_devices_append_and_cooked_writes_stop_at_ctrl_z) {
  setenv("ERC_DEVICES", ("LPT1=" + base + "/out.prn").c_str(), 1);
  ASSERT_EQ(write_to_device("PRN", "one\x1a" "two"), 0) << "the print-screen path is raw";
  int h = -1;
  ASSERT_EQ(dos_open("C:\\ANY\\lpt1.txt", open_mode::write, h), 0) << "a device in any directory";
  EXPECT_TRUE(dos_is_device(h));
  std::size_t n = 0;
  // Cooked output ends at Ctrl-Z: of the 11 bytes offered, the 6 of "cooked" are written and
  // counted.
  ASSERT_EQ(dos_write(h, "cooked\x1a" "lost", 11, n), 0);
  EXPECT_EQ(n, 6u);
  ASSERT_EQ(dos_set_raw(h, true), 0);
  ASSERT_EQ(dos_write(h, "raw\x1a" "kept", 8, n), 0);
  EXPECT_EQ(n, 8u);
  ASSERT_EQ(dos_close(h), 0);
  EXPECT_EQ(read(base + "/out.prn"), "one\x1atwocookedraw\x1akept");
  int fh = -1;
  write(c + "/F", "f");
  ASSERT_EQ(dos_open("C:\\F", open_mode::read, fh), 0);
  // Raw mode belongs to devices, so a handle on an ordinary file refuses it.
  EXPECT_EQ(dos_set_raw(fh, true), doserr::invalid_function);
  dos_close(fh);
}

TEST_F(devices, unmapped_printer_goes_to_the_data_directory_and_nul_discards) {
  ASSERT_EQ(write_to_device("LPT2", "page"), 0);
  ASSERT_EQ(write_to_device("lpt2", "+"), 0);
  EXPECT_EQ(read(base + "/LPT2.PRN"), "page+");
  ASSERT_EQ(write_to_device("NUL", "gone"), 0);
  EXPECT_FALSE(exists(base + "/NUL.PRN"));
}

TEST_F(devices, spool_command_gets_the_bytes_on_its_stdin) {
  setenv("ERC_DEVICES", ("LPT1=|cat > '" + base + "/spool.out'").c_str(), 1);
  int h = -1;
  ASSERT_EQ(dos_create("PRN", 0, h), 0);
  std::size_t n = 0;
  ASSERT_EQ(dos_write(h, "line 1\r\n", 8, n), 0);
  ASSERT_EQ(dos_write(h, "line 2\r\n", 8, n), 0);
  // The spool file is read straight afterwards, so the close has to wait for cat to finish. Both
  // writes must also reach one command, as a second "cat >" would truncate the first line.
  ASSERT_EQ(dos_close(h), 0);
  EXPECT_EQ(read(base + "/spool.out"), "line 1\r\nline 2\r\n");
}

TEST_F(devices, a_dead_spool_command_is_a_critical_error) {
  setenv("ERC_DEVICES", "LPT1=|exit 0", 1);
  set_critical_error_handler(handler);
  std::string big(1 << 20, 'x');  // more than any pipe holds
  EXPECT_EQ(write_to_device("LPT1", big), doserr::write_fault);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].code, crit::drive_not_ready);
  EXPECT_EQ(calls[0].device, "LPT1");

  // Retry starts the command again; the second one takes the bytes.
  calls.clear();
  std::string marker = base + "/tries";
  setenv("ERC_DEVICES",
         ("LPT1=|[ -e '" + marker + "' ] && cat > '" + base + "/retry.out' || touch '" + marker + "'").c_str(), 1);
  // The first run finds no marker, so it makes one and exits without reading, which breaks the
  // pipe. The retried run finds the marker and lets cat take the bytes.
  answers = {critical_action::retry};
  EXPECT_EQ(write_to_device("LPT1", big), 0);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_GT(read(base + "/retry.out").size(), 0u);
}

TEST_F(devices, a_failing_spool_command_fails_the_close) {
  // ';' separates map entries, so a command cannot hold one.
  setenv("ERC_DEVICES", "LPT1=|cat >/dev/null && exit 3", 1);
  // cat drains its input, so the write itself succeeds and only the exit status 3 can reveal the
  // failure.
  EXPECT_EQ(write_to_device("PRN", "x"), doserr::write_fault);
}

TEST_F(devices, full_device_is_out_of_paper) {
  // On Linux /dev/full refuses each write with "no space left", which has to arrive at the handler
  // as out_of_paper.
  setenv("ERC_DEVICES", "LPT1=/dev/full", 1);
  set_critical_error_handler(handler);
  EXPECT_EQ(write_to_device("LPT1", "x"), doserr::write_fault);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, crit::out_of_paper);
}

}  // namespace
