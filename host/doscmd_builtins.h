// host/doscmd_builtins: the commands the built-in interpreter carries out itself, each returning exit code 0 or 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/doscmd_output.h"
#include "host/doscmd_parse.h"

namespace host {

// What the built-ins say for a drive letter that is not mapped.
inline constexpr const char* bad_drive_text = "Invalid drive";

using dos_builtin_fn = int (*)(const dos_text& tail, dos_output& out);

// The built-in of an upper-case command name, or null.
dos_builtin_fn find_dos_builtin(std::string_view upper_name);
inline bool is_dos_builtin(std::string_view upper_name) { return find_dos_builtin(upper_name) != nullptr; }

int dos_copy(const dos_text& tail, dos_output& out);
int dos_type(const dos_text& tail, dos_output& out);
int dos_del(const dos_text& tail, dos_output& out);
int dos_ren(const dos_text& tail, dos_output& out);
int dos_md(const dos_text& tail, dos_output& out);
int dos_rd(const dos_text& tail, dos_output& out);
int dos_cd(const dos_text& tail, dos_output& out);
int dos_echo(const dos_text& tail, dos_output& out);
int dos_set(const dos_text& tail, dos_output& out);
// IF [NOT] EXIST file command: runs the command through the interpreter.
int dos_if(const dos_text& tail, dos_output& out);
// "X:" on its own line.
int dos_select_drive(std::string_view drive, dos_output& out);

// A name made from an 8.3 pattern and a found name, as COPY and REN
// made them: '?' takes the found name's character, '*' the rest of its field.
std::string apply_83_pattern(std::string_view pattern, std::string_view name);

}  // namespace host
