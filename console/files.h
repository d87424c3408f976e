// console/files: the toolkit's DOS file and disk services, with the error flag and critical-error code the callers test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// Set by every wrapper below: true when the DOS call failed (the carry
// flag); the wrapper then returns the DOS error code instead of its result.
extern bool file_error;
// DOS critical-error code plus one, stored by the fail-the-call handler;
// stays 0 while no handler is installed (formfill).
extern int critical_error_code;
// Installs the handler that records the code and fails the DOS call.
void install_critical_fail_handler();

// Drive letters 'A'-'Z' (either case); -1 outside them or for a drive that is not there.
long long free_bytes(char drive_letter);
long long cluster_bytes(char drive_letter);
int current_drive();          // 0 = A
void select_drive(int drive);  // 0 = A; an unmapped drive leaves the current one

// Handle wrappers: the handle, byte count or position on success, else the DOS error.
int open_read(std::string_view path);
int open_file(std::string_view path);
int create_file(std::string_view path);  // created hidden, as the toolkit always did
int close_file(int handle);
int read_file(int handle, void* buf, std::size_t n);
int write_file(int handle, const void* buf, std::size_t n);  // 0 bytes: success without a call
int truncate_file(int handle, std::int64_t size);
int delete_file(std::string_view path);
std::int64_t seek_file(int handle, std::int64_t offset, int whence);  // 0 start, 1 current, 2 end
// Find first/next over normal, read-only, hidden, system and archive files;
// the found name ("ELM12.ERC") is copied to `name`.
int find_first(std::string_view pattern, std::string& name);
int find_next(std::string& name);

// A network drive whose files can be locked: the in-use marks below count only there.
bool is_shared_drive(char drive_letter);
// On a shared drive: mark (or release) the file as in use through its
// hidden bit; elsewhere: true when the file exists.
bool hide_file(std::string_view path);
bool unhide_file(std::string_view path);
// The shared-drive half of both: the file opened for exclusive use (up to
// 10 tries), then its hidden bit set or cleared.
bool set_in_use_mark(std::string_view path, bool in_use);

}  // namespace console
