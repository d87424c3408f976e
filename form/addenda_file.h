// form/addenda_file: the addenda file read into the line pool (with the defaults and old versions) and written back, and the group swap.
#pragma once

#include <string>
#include <string_view>

namespace form {

constexpr int addenda_version = 2;

// The addenda file of a report: where it is read from (DEFAULTS: the
// defaults directory, else the addenda directory) and where it is written.
std::string addenda_read_path(std::string_view report_name);
std::string addenda_write_path(std::string_view report_name);

// "%s.A$$" beside the screen swap file (TEMP, else the report's directory)
// unless expanded memory holds the pool images; without it the images wait
// in memory.
void create_addenda_swap_file(std::string_view report_name);
// Forgets every section and image (start-up and tests).
void reset_addenda();

// Reads the open report's addenda file (or `other_file`) into the pool:
// every section (section -1) or one, filling from the DEFAULTS addenda
// where the file has nothing. The create flag takes whole default sections.
void load_addenda(bool create, int section = -1, std::string_view other_file = {});
// One section again from the DEFAULTS addenda (its lines freed first).
void fill_from_defaults(int section, bool create);

// Writes the addenda file through a temporary file; a file that would hold
// no text is deleted instead. 0 or the DOS error.
int save_addenda();

// Makes the section's group the one in the pool, behind the "Loading Addenda" window.
void load_group(int section);

}  // namespace form
