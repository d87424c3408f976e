// host/dospath: DOS paths on host directories: drive map, current drive and directories, case-insensitive names.
#pragma once

#include <string>
#include <string_view>

namespace host {

// DOS error codes the services return (0 is success).
namespace doserr {
constexpr int ok = 0, invalid_function = 1, file_not_found = 2, path_not_found = 3,
              too_many_files = 4, access_denied = 5, invalid_handle = 6, invalid_drive = 15,
              no_more_files = 18, write_fault = 29, read_fault = 30, sharing_violation = 32,
              lock_violation = 33, disk_full = 39, file_exists = 80;
}

// Reads ERC_DRIVES ("C=/home/ann/appr;P=/usr/lib/erc91/bin") and the DOS
// state tshell handed on; called once at start (idempotent).
void dos_init();
// Forgets the drive map and state so that the next call re-reads the
// environment (tests that change ERC_DRIVES).
void dos_reset();
bool drive_mapped(int drive);          // 0 = A
std::string drive_root(int drive);     // host directory of a mapped drive

int current_drive();                   // 0 = A
int select_drive(int drive);           // DOS error code
// Current directory of a drive, DOS style without the drive ("\APPR\DATA", "\" at the root).
std::string current_dir(int drive);
int change_dir(std::string_view dos_path);  // also changes the drive's directory, not the current drive

// Device names (CON, PRN, LPT1-3, AUX, COM1-2, NUL) in any directory and
// with any extension; returns the upper-case device name or "".
std::string device_name(std::string_view dos_path);

// Absolute DOS form "C:\DIR\FILE.EXT" of a path (upper case as typed names
// are kept, `..` clamped at the root). DOS error for bad drive or length.
int dos_full_path(std::string_view dos_path, std::string& full);

// Host path of a DOS path: each existing component matched case-insensitively;
// a missing last component (for_create) gets its upper-case name. Errors:
// 2 when the file is missing, 3 when a directory is missing or the path too long, 15 for an unmapped drive.
int dos_to_host(std::string_view dos_path, std::string& host_path, bool for_create = false);

// The DOS environment tshell carried over (ERC_ENV_<NAME>); never the host's.
// Returns false when the variable is not set.
bool dos_getenv(std::string_view name, std::string& value);

}  // namespace host
