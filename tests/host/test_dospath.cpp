/*
 * Checks how DOS paths become host paths, together with the drive table, the current directories
 * and the saved state that the translation depends on. The tests build directories and files under
 * the host roots c and d, then compare the returned code and string with the expected ones. The
 * current drive and the directory of each drive outlive a single call, so a test that changes the
 * environment behind them calls dos_reset and then dos_init to have it read again. Drive numbers
 * count from zero at A, which makes C drive 2 and D drive 3.
 */
#include "dos_fixture.h"

#include "host/dosstate.h"

#include <climits>
#include <cstdlib>
#include <string>

using namespace host;

namespace {

class dospath : public dos_drives {};

TEST_F(dospath, existing_names_match_without_regard_to_case) {
  mkdir((c + "/Data").c_str(), 0755);
  write(c + "/Data/Report.erc", "x");
  // The last spelling names no drive and doubles a backslash: it resolves on the current drive, C,
  // and the empty component is dropped. The result carries the case found on disk, not the case
  // asked for.
  for (const char* p : {"C:\\DATA\\REPORT.ERC", "c:/data/report.erc", "C:\\Data/REPORT.Erc", "\\DATA\\\\REPORT.ERC"}) {
    std::string h;
    EXPECT_EQ(dos_to_host(p, h), 0) << p;
    EXPECT_EQ(h, c + "/Data/Report.erc") << p;
  }
}

TEST_F(dospath, new_names_are_created_upper_case_in_the_existing_directory) {
  mkdir((c + "/Data").c_str(), 0755);
  std::string h;
  EXPECT_EQ(dos_to_host("C:\\data\\new.txt", h), doserr::file_not_found);
  // The third argument allows the last component to be missing. That new name is put in upper
  // case, while Data keeps its host spelling.
  ASSERT_EQ(dos_to_host("C:\\data\\new.txt", h, true), 0);
  EXPECT_EQ(h, c + "/Data/NEW.TXT");
  // Only the last component may be missing: an absent parent fails even when a new name is
  // allowed, and so does a plain file used as a directory.
  EXPECT_EQ(dos_to_host("C:\\nodir\\new.txt", h, true), doserr::path_not_found);
  write(c + "/FILE", "x");
  EXPECT_EQ(dos_to_host("C:\\FILE\\X", h, true), doserr::path_not_found);
}

TEST_F(dospath, dot_dot_never_climbs_above_the_root) {
  mkdir((c + "/A").c_str(), 0755);
  std::string full, h;
  // Traced from the left: both leading `..` stay at the root, A is entered, `.` changes nothing, B
  // is entered and left again, and f.txt is upper-cased. B does not exist on disk, so this step
  // works on the text alone.
  ASSERT_EQ(dos_full_path("C:\\..\\..\\A\\.\\B\\..\\f.txt", full), 0);
  EXPECT_EQ(full, "C:\\A\\F.TXT");
  // The first `..` leaves A and the other two have nothing left to remove, so the result is the
  // drive's host root without a trailing slash.
  ASSERT_EQ(dos_to_host("C:\\A\\..\\..\\..", h), 0);
  EXPECT_EQ(h, c);
  ASSERT_EQ(dos_full_path("d:", full), 0);
  EXPECT_EQ(full, "D:\\");
}

TEST_F(dospath, device_names_in_any_directory_and_with_any_extension) {
  // The device is taken from the last component up to its first dot, so Com2.x.y is COM2. The
  // whole stem must match, which rules out LPT1X and XLPT1, and a directory called LPT1.DIR does
  // not turn FILE into a device.
  struct { const char* path; const char* device; } cases[] = {
      {"LPT1", "LPT1"},       {"C:\\X\\lpt1.txt", "LPT1"}, {"prn", "PRN"},   {"nul.dat", "NUL"},
      {"C:con", "CON"},       {"PRN:", "PRN"},             {"aux", "AUX"},   {"D:/tmp/Com2.x.y", "COM2"},
      {"COM3", ""},           {"LPT1X", ""},               {"XLPT1", ""},    {"C:\\LPT1.DIR\\FILE", ""},
      {"C:\\DATA\\REPORT", ""},
  };
  for (const auto& t : cases) EXPECT_EQ(device_name(t.path), t.device) << t.path;
  std::string h;
  EXPECT_NE(dos_to_host("C:\\lpt1.txt", h, true), 0) << "a device is never a host file";
}

TEST_F(dospath, unmapped_drives_are_refused) {
  std::string h, full;
  EXPECT_EQ(dos_to_host("Q:\\X", h, true), doserr::invalid_drive);
  EXPECT_EQ(dos_full_path("Q:X", full), doserr::invalid_drive);
  EXPECT_EQ(dos_to_host("1:\\X", h, true), doserr::invalid_drive);
  // Drive 16 is Q, the unmapped letter used above. The refused selection leaves C, drive 2,
  // current.
  EXPECT_EQ(select_drive(16), doserr::invalid_drive);
  EXPECT_FALSE(drive_mapped(16));
  EXPECT_EQ(current_drive(), 2);
  EXPECT_EQ(select_drive(3), 0);
  EXPECT_EQ(current_drive(), 3);
}

TEST_F(dospath, paths_over_79_and_directories_over_63_characters) {
  std::string dir63 = "\\" + std::string(62, 'A');                      // 63 characters
  std::string h, full;
  // The drive takes 2 characters, the directory 63, the separator 1 and the name 12, which makes
  // 78. Fourteen F's make 80, one over the limit.
  EXPECT_EQ(dos_full_path("C:" + dir63 + "\\" + std::string(12, 'F'), full), 0);  // 78 in all
  EXPECT_EQ(dos_full_path("C:" + dir63 + "\\" + std::string(13, 'F'), full), 0);  // 79
  EXPECT_EQ(dos_full_path("C:" + dir63 + "\\" + std::string(14, 'F'), full), doserr::path_not_found);
  // The directory is now 64 characters, which fails by itself although the whole path has only 68.
  EXPECT_EQ(dos_full_path("C:" + dir63 + "A\\F", full), doserr::path_not_found);
  EXPECT_EQ(dos_to_host("C:" + dir63 + "A\\F", h, true), doserr::path_not_found);
  // As typed this is 2 + 63 + 4 + 70 = 139 characters. Once `..` has removed the long directory, 3
  // + 70 = 73 remain, and the limits apply to that.
  EXPECT_EQ(dos_full_path("C:" + dir63 + "\\..\\" + std::string(70, 'F'), full), 0) << "measured after `..`";
}

TEST_F(dospath, symlinks_must_stay_inside_the_drive) {
  std::string outside = base + "/outside";
  mkdir(outside.c_str(), 0755);
  write(outside + "/SECRET", "s");
  mkdir((c + "/IN").c_str(), 0755);
  write(c + "/IN/OK", "k");
  // OUT and LINK lead to things that exist outside the drive, ALIAS stays inside it, and DANGLE
  // names an outside target that does not exist. The first two can therefore fail only because of
  // where they lead.
  ASSERT_EQ(symlink(outside.c_str(), (c + "/OUT").c_str()), 0);
  ASSERT_EQ(symlink((outside + "/SECRET").c_str(), (c + "/LINK").c_str()), 0);
  ASSERT_EQ(symlink((c + "/IN").c_str(), (c + "/ALIAS").c_str()), 0);
  ASSERT_EQ(symlink((base + "/nowhere").c_str(), (c + "/DANGLE").c_str()), 0);
  std::string h;
  EXPECT_NE(dos_to_host("C:\\OUT\\SECRET", h), 0);
  EXPECT_NE(dos_to_host("C:\\OUT\\NEW", h, true), 0);
  EXPECT_NE(dos_to_host("C:\\LINK", h), 0);
  EXPECT_NE(dos_to_host("C:\\DANGLE", h, true), 0) << "creating through a dangling link would leave the drive";
  EXPECT_EQ(dos_to_host("C:\\ALIAS\\OK", h), 0);
  EXPECT_NE(change_dir("C:\\OUT"), 0);
}

TEST_F(dospath, current_directory_per_drive) {
  mkdir((c + "/Appr").c_str(), 0755);
  mkdir((c + "/Appr/Data").c_str(), 0755);
  write(c + "/Appr/Data/R.ERC", "r");
  EXPECT_EQ(current_dir(2), "\\");
  ASSERT_EQ(change_dir("C:\\APPR\\DATA"), 0);
  EXPECT_EQ(current_dir(2), "\\APPR\\DATA");
  EXPECT_EQ(current_dir(3), "\\");
  std::string h, full;
  ASSERT_EQ(dos_to_host("r.erc", h), 0);
  EXPECT_EQ(h, c + "/Appr/Data/R.ERC");
  ASSERT_EQ(dos_full_path("..\\X", full), 0);
  EXPECT_EQ(full, "C:\\APPR\\X");
  ASSERT_EQ(select_drive(3), 0);
  // A drive letter without a backslash is relative to that drive's own directory, even while D is
  // the current drive.
  ASSERT_EQ(dos_full_path("C:R.ERC", full), 0);
  EXPECT_EQ(full, "C:\\APPR\\DATA\\R.ERC");
  EXPECT_EQ(change_dir("C:\\APPR\\R.ERC"), doserr::path_not_found);
  EXPECT_EQ(change_dir("C:\\NONE"), doserr::path_not_found);
  // A failed change_dir leaves the earlier directory in place.
  EXPECT_EQ(current_dir(2), "\\APPR\\DATA");
}

TEST_F(dospath, start_takes_the_host_directory_when_it_lies_in_a_drive) {
  mkdir((d + "/Sub").c_str(), 0755);
  char here[PATH_MAX];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  // The host directory must change before dos_init, which derives the start drive and directory
  // from it. Both values are copied out first, and the old host directory is restored before they
  // are checked.
  ASSERT_EQ(chdir((d + "/Sub").c_str()), 0);
  dos_reset();
  dos_init();
  int drive = current_drive();
  std::string dir = current_dir(3);
  ASSERT_EQ(chdir(here), 0);
  EXPECT_EQ(drive, 3);
  EXPECT_EQ(dir, "\\SUB");
}

TEST_F(dospath, bad_drive_map_entries_are_skipped) {
  // Only x=d is usable, and its lower-case letter maps drive 23, X. The others have a digit for a
  // letter, no directory, no letter, two letters, a directory that does not exist, or no equals
  // sign.
  setenv("ERC_DRIVES", ("1=/tmp;C=;=;;;ZZ=/tmp;E=" + base + "/nonexistent;x=" + d + ";Y").c_str(), 1);
  dos_reset();
  dos_init();
  for (int drv = 0; drv < 26; ++drv) EXPECT_EQ(drive_mapped(drv), drv == 23) << drv;
  EXPECT_EQ(current_drive(), 23);
  unsetenv("ERC_DRIVES");
  dos_reset();
  dos_init();
  // With no drive mapped the current drive is -1, and a path without a letter has nothing to
  // resolve against.
  EXPECT_EQ(current_drive(), -1);
  std::string h;
  EXPECT_EQ(dos_to_host("X", h, true), doserr::invalid_drive);
}

TEST_F(dospath, dos_environment_never_falls_back_to_the_host) {
  std::string v;
  // The lookup of temp finds ERC_ENV_TEMP, so the name is upper-cased and prefixed. PRINTER is set
  // only under its plain host name and must stay invisible.
  setenv("ERC_ENV_TEMP", "C:\\TEMP", 1);
  setenv("PRINTER", "hostprinter", 1);
  unsetenv("ERC_ENV_PRINTER");
  EXPECT_TRUE(dos_getenv("temp", v));
  EXPECT_EQ(v, "C:\\TEMP");
  EXPECT_FALSE(dos_getenv("PRINTER", v));
  unsetenv("ERC_ENV_TEMP");
  unsetenv("PRINTER");
}

TEST_F(dospath, dos_state_survives_from_one_program_to_the_next) {
  mkdir((c + "/APPR").c_str(), 0755);
  mkdir((d + "/Work").c_str(), 0755);
  std::string state = base + "/dosstate";
  setenv("ERC_DOSSTATE", state.c_str(), 1);
  ASSERT_EQ(change_dir("C:\\APPR"), 0);
  ASSERT_EQ(change_dir("D:\\work"), 0);
  ASSERT_EQ(select_drive(3), 0);
  save_dos_state();
  // Directories are saved in their upper-case DOS form, although the host directory is spelled
  // Work.
  EXPECT_EQ(read(state), "drive D\ndir C \\APPR\ndir D \\WORK\n");
  dos_reset();
  dos_init();
  EXPECT_EQ(current_drive(), 3);
  EXPECT_EQ(current_dir(2), "\\APPR");
  EXPECT_EQ(current_dir(3), "\\WORK");
  // A stale or damaged state leaves a drive at its root and never stops the program.
  write(state, "drive Q\r\ndir C \\GONE\r\ngarbage\ndir D\ndir D \\WORK\n");
  dos_reset();
  dos_init();
  // Q is not mapped, so the start drive is C, and C stays at its root because \GONE does not
  // exist. The bare `dir D` does no harm, and the valid line after it still takes effect.
  EXPECT_EQ(current_drive(), 2);
  EXPECT_EQ(current_dir(2), "\\");
  EXPECT_EQ(current_dir(3), "\\WORK");
  unsetenv("ERC_DOSSTATE");
}

}  // namespace
