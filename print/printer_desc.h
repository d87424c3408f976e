// print/printer_desc: the printer description file: configurations, default settings, printer descriptions with their strings, name lists, and printer choice per block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "print/pak_errors.h"
#include "print/pak_file.h"
#include "print/pak_lexer.h"

namespace print {

constexpr std::string_view pcd_file_name = "tavo.pcd";
constexpr std::size_t max_printer_configs = 5;
constexpr std::size_t max_printer_descs = 10;
constexpr std::size_t printer_string_count = 11;
constexpr std::size_t max_output_type_names = 14;
constexpr std::size_t max_unused_names = 14;
constexpr std::size_t max_feed_names = 14;
constexpr std::size_t max_paper_names = 99;

// What the printer strings are used for, by index.
namespace pstr {
constexpr std::size_t job_start = 0, job_end = 1, align_line = 4, end_of_line = 5, stop = 6,
                      before_mark = 7, mark = 8, align_end = 9, head_right = 10;
}

// Printer types with a behaviour of their own.
constexpr int continuous_printer = 2;
constexpr int page_printer = 3;

// One entry of `pconfig`. `name` and `device` are copies from the
// description the entry refers to (empty when there is none such).
struct printer_config {
  std::int16_t description = 0;  // 1 to 10; 0 leaves the entry empty
  std::int16_t feed = 0;
  std::int16_t paper = 0;
  std::int16_t output_type = 0;
  std::string name;
  std::string device;
};

// The default settings, in the letters of the print state: a setting the
// file locks is held in lower case; locked copies show as copies_f 'L'.
struct print_defaults {
  char stage_f = 'D';
  char copies = '1';
  char copies_f = 'N';
  char queue_f = 'F';
  char order_f = 'N';
  char spawn_f = 'F';
};

// One printer description; the strings keep their type letter in front, as
// PAK commands do, and are run by the same executor.
struct printer_desc {
  std::string name;
  std::string device;  // without a trailing ':'
  std::array<pak_command, printer_string_count> strings;
  std::int16_t check_char = 0;
  std::int16_t left_margin = 0;
  std::int16_t printer_type = 0;
  std::int16_t unused = 0;  // read, never used

  // On a page printer, the page order letter ("A", "I" or "N") string 8
  // asks for; 0 when it asks for none.
  char page_order() const;
};

struct printer_table {
  std::string file;  // as given to the reader, for the messages
  std::array<printer_config, max_printer_configs> pconfig;  // entries 1 to 5 at 0 to 4
  print_defaults defaults;
  std::vector<std::string> output_types;
  std::vector<std::string> unused_names;  // the second list: read, never used
  std::vector<std::string> feeds;
  std::vector<std::string> papers;
  printer_desc current;  // loaded by loadpt
  int current_number = 0;  // 0 while none is loaded

  // The leading entries (from 1) whose description is not 0.
  int configured() const;
  // 1-based entry n; n must be 1 to 5.
  const printer_config& config(int n) const { return pconfig[static_cast<std::size_t>(n - 1)]; }
  // The modifier digits the PAK lines may use.
  modifier_limits limits() const;
  // Names by number; empty for a number the list does not have.
  std::string_view output_type_name(int n) const;
  std::string_view feed_name(int n) const;
  std::string_view paper_name(int n) const;
  // The first configured printer (from 1) on that paper, or 0.
  int printer_for_paper(int paper) const;
};

// Reads the configurations, defaults, descriptions and name lists into
// `table` (cleared first, the current printer included; left cleared on
// error).
pak_error parse_printer_config(std::string_view text, std::string_view file, printer_table& table);
// The same from the file, read through the DOS layer; a missing file is
// the fatal "loadpaper() Paper file [%s] not found".
pak_error read_printer_config(std::string_view dos_path, printer_table& table);

// Reads description n (1 to 10) of the text into `desc` (emptied first).
pak_error parse_printer_desc(std::string_view text, std::string_view file, int n, const modifier_limits& limits,
                             printer_desc& desc);
// Makes description n of the file the table's current printer. n outside
// 1 to 10 is the fatal "loadpt() Bad config table value? location=%d";
// after any error no printer is current.
pak_error loadpt(std::string_view dos_path, int n, printer_table& table);

// The configuration a block should print on: the first configured printer
// whose paper is the block's draft or final page type (by `stage_f`, either
// case), or 0 when the selected one already has it or none has. A stage
// other than D or F is the fatal "config_ok()".
pak_error config_for_block(const printer_table& table, const pak_block& block, char stage_f, int selected,
                           int& wanted);

}  // namespace print
