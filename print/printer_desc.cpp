// The printer description is read in the order it is written; every
// structure error stops the read with the line it was found on.
#include "print/printer_desc.h"

#include <algorithm>
#include <cctype>

#include "host/dosfile.h"

namespace print {

namespace {

// Looser than the four numbers required, so that a line with five to ten numbers is reported as a
// wrong count, and only an eleventh as too many numbers.
constexpr std::size_t max_line_numbers = 10;
// Configuration lines and the numbers line of a description alike.
constexpr std::size_t numbers_per_line = 4;
constexpr std::string_view printer_string_types = "BCSWZ";
// Octal modifier digits all pass: the name lists that bound them come last.
constexpr modifier_limits any_modifier{8, 8};

// The cast matters because toupper is undefined for negative values, which a plain char above 127
// can have.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

pak_error expect_end_of_block(pak_reader& reader) {
  pak_line line;
  if (pak_error e = next_required(reader, line)) return e;
  if (line.type != '*') return reader.error(pakerr::expected_end_of_block);
  return {};
}

// The caller has already fetched the line; the type is checked here so that configuration lines
// and the closing line of a description fail alike.
pak_error read_four_numbers(pak_reader& reader, const pak_line& line, std::vector<std::int16_t>& n) {
  if (line.type != 'N') return reader.error(pakerr::wrong_line_type);
  if (const int rc = read_numbers(line.data, max_line_numbers, n)) return reader.error(rc);
  if (n.size() != numbers_per_line) return reader.error(pakerr::number_count);
  return {};
}

pak_error read_configs(pak_reader& reader, printer_table& table) {
  // One N line is required for every entry of the array, so unused printers must still be written
  // out with description 0. The names are filled in later, because the descriptions come further
  // down in the text.
  for (printer_config& c : table.pconfig) {
    pak_line line;
    if (pak_error e = next_required(reader, line)) return e;
    std::vector<std::int16_t> n;
    if (pak_error e = read_four_numbers(reader, line, n)) return e;
    c.description = n[0];
    c.feed = n[1];
    c.paper = n[2];
    c.output_type = n[3];
  }
  return expect_end_of_block(reader);
}

// One default setting line: the letters it accepts, the print state
// letters they become, and the error for any other letter.
struct setting_rule {
  // `accepted` and `stored` are paired by position and must stay equally long: on the queue line Q
  // is at index 1 of "NQ" and becomes the N at index 1 of "FN".
  std::string_view accepted;
  std::string_view stored;
  int error;
};

// The order is that of the setting lines in the file and must match the `flags` array in
// read_settings.
constexpr std::array<setting_rule, 5> setting_rules = {{
    {"DF", "DF", pakerr::syntax_bad},
    {"123456789", "123456789", pakerr::number_range},
    {"NQ", "FN", pakerr::syntax_bad},
    {"AIN", "AIN", pakerr::syntax_bad},
    {"NS", "FN", pakerr::syntax_bad},
}};

// The copies line keeps its digit as it is and shows the lock in copies_f.
constexpr std::size_t copies_line = 1;

// The value letter of a setting line and whether the line locks it.
int setting_letter(std::string_view data, char& value, bool& locked) {
  // L can mark the lock because no rule accepts it as a value. Only the first letter of the word
  // counts.
  locked = !data.empty() && upper(data[0]) == 'L';
  if (locked) {
    // Skips the lock word and the blanks after it: for "LOCKED Q" the space is at 6 and the value
    // at 7. A lock word with nothing behind it is the premature end.
    const std::size_t word = data.find_first_not_of(' ', std::min(data.find(' '), data.size()));
    if (word == std::string_view::npos) return pakerr::premature_eol;
    data.remove_prefix(word);
  }
  // 0 stands for an empty line, which read_settings then refuses with the error of that setting.
  value = data.empty() ? 0 : upper(data[0]);
  return 0;
}

pak_error read_settings(pak_reader& reader, print_defaults& d) {
  // Pointers in the order of setting_rules, so that index i picks both the rule and the field it
  // fills; copies has to stay at copies_line.
  char* const flags[] = {&d.stage_f, &d.copies, &d.queue_f, &d.order_f, &d.spawn_f};
  for (std::size_t i = 0; i < setting_rules.size(); ++i) {
    pak_line line;
    if (pak_error e = next_required(reader, line)) return e;
    if (line.type != 'T') return reader.error(pakerr::wrong_line_type);
    char value = 0;
    bool locked = false;
    if (const int rc = setting_letter(line.data, value, locked)) return reader.error(rc);
    const setting_rule& rule = setting_rules[i];
    // The test for 0 keeps an empty line out of the search, so it ends up as not found.
    const std::size_t at = value ? rule.accepted.find(value) : std::string_view::npos;
    if (at == std::string_view::npos) return reader.error(rule.error);
    char stored = rule.stored[at];
    // A digit has no lower case, so the copies lock needs its own field. The other settings carry
    // it in the letter: a locked N on the queue line maps to F and is stored as f.
    if (i == copies_line)
      d.copies_f = locked ? 'L' : 'N';
    else if (locked)
      stored = static_cast<char>(std::tolower(static_cast<unsigned char>(stored)));
    *flags[i] = stored;
  }
  return expect_end_of_block(reader);
}

// The rest of a description whose name line has been read.
pak_error read_description(pak_reader& reader, const pak_line& name_line, printer_desc& desc) {
  desc.name = name_line.data;
  pak_line line;
  if (pak_error e = next_required(reader, line)) return e;
  if (line.type != 'T') return reader.error(pakerr::wrong_line_type);
  desc.device = line.data;
  // Takes off one colon only, so "LPT1:" and "LPT1" name the same device.
  if (!desc.device.empty() && desc.device.back() == ':') desc.device.pop_back();
  // Every string slot needs its line, and the position alone decides what a string is used for
  // (see pstr). The type letter is checked only for being one of the allowed ones, so a line left
  // out shifts all later strings.
  for (pak_command& s : desc.strings) {
    if (pak_error e = next_required(reader, line)) return e;
    if (printer_string_types.find(line.type) == std::string_view::npos)
      return reader.error(pakerr::wrong_line_type);
    if (const int rc = make_command(line, s)) return reader.error(rc);
  }
  if (pak_error e = next_required(reader, line)) return e;
  std::vector<std::int16_t> n;
  if (pak_error e = read_four_numbers(reader, line, n)) return e;
  desc.check_char = n[0];
  desc.left_margin = n[1];
  desc.printer_type = n[2];
  desc.unused = n[3];
  return expect_end_of_block(reader);
}

pak_error read_descriptions(pak_reader& reader, std::vector<printer_desc>& descs) {
  while (true) {
    pak_line line;
    if (pak_error e = next_required(reader, line)) return e;
    // read_description consumes the "*" that closes each description, so one found in place of a
    // name ends the whole list.
    if (line.type == '*') return {};
    if (line.type != 'T') return reader.error(pakerr::wrong_line_type);
    // Checked before the next description is read, so a full list is still fine as long as "*"
    // follows.
    if (descs.size() == max_printer_descs) return reader.error(pakerr::too_many_printers);
    printer_desc d;
    if (pak_error e = read_description(reader, line, d)) return e;
    descs.push_back(std::move(d));
  }
}

pak_error read_names(pak_reader& reader, std::size_t max, std::vector<std::string>& names) {
  while (true) {
    pak_line line;
    if (pak_error e = next_required(reader, line)) return e;
    if (line.type == '*') return {};
    if (line.type != 'T') return reader.error(pakerr::wrong_line_type);
    // With the list full, only the closing "*" may follow, hence this error code. A name's
    // position, counted from 0, is the number by which it is looked up later.
    if (names.size() == max) return reader.error(pakerr::expected_end_of_block);
    names.push_back(std::move(line.data));
  }
}

pak_error parse_config_with(std::string_view text, std::string_view file, const modifier_limits& limits,
                            printer_table& table) {
  table = printer_table{};
  table.file = std::string(file);
  pak_reader reader(text, file, limits);
  std::vector<printer_desc> descs;
  // The sections carry no headings; their order here is the file format. Each step runs only if
  // the ones before it succeeded, because the reader would otherwise stand in the wrong section.
  pak_error e = check_version(reader);
  if (!e) e = read_configs(reader, table);
  if (!e) e = read_settings(reader, table.defaults);
  if (!e) e = read_descriptions(reader, descs);
  if (!e) e = read_names(reader, max_output_type_names, table.output_types);
  if (!e) e = read_names(reader, max_unused_names, table.unused_names);
  if (!e) e = read_names(reader, max_feed_names, table.feeds);
  if (!e) e = read_names(reader, max_paper_names, table.papers);
  if (e) {
    // Drops whatever the sections before the error had stored, but keeps the file name for
    // messages.
    table = printer_table{};
    table.file = std::string(file);
    return e;
  }
  for (printer_config& c : table.pconfig) {
    // Description numbers count from 1. An entry with 0, a negative number or one beyond the list
    // keeps its numbers but gets no name or device; it is not an error.
    if (c.description < 1 || static_cast<std::size_t>(c.description) > descs.size()) continue;
    const printer_desc& d = descs[static_cast<std::size_t>(c.description - 1)];
    c.name = d.name;
    c.device = d.device;
  }
  return {};
}

// Moves the reader past the description before number n; reaching the "*"
// that ends the descriptions means the file has no description n.
pak_error skip_to_description(pak_reader& reader, int n) {
  pak_line line;
  // The first "*" closes the configurations and the second the default settings, which leaves the
  // reader at the first description.
  for (int stars = 0; stars < 2;) {
    if (pak_error e = next_required(reader, line)) return e;
    if (line.type == '*') ++stars;
  }
  // Each pass drops one description up to and including its "*", so n = 3 takes two passes and n =
  // 1 none. The line where a name belongs is looked at first, since a "*" there ends the list.
  for (int i = 1; i < n; ++i) {
    if (pak_error e = next_required(reader, line)) return e;
    if (line.type == '*') return reader.error(pakerr::premature_eof);
    do {
      if (pak_error e = next_required(reader, line)) return e;
    } while (line.type != '*');
  }
  return {};
}

std::string_view name_at(const std::vector<std::string>& names, int n) {
  // Callers may pass any number. The view returned below points into the list and is good only
  // until that list changes.
  if (n < 0 || static_cast<std::size_t>(n) >= names.size()) return {};
  return names[static_cast<std::size_t>(n)];
}

pak_error paper_file_missing(std::string_view dos_path) {
  return make_fatal("loadpaper() Paper file [" + std::string(dos_path) + "] not found", dos_path);
}

}  // namespace

// The letter is taken from the data of the mark string in either case: "i" gives I, while any
// other first character counts as no order.
char printer_desc::page_order() const {
  if (printer_type != page_printer) return 0;
  const std::string_view d = strings[pstr::mark].data();
  if (d.empty()) return 0;
  const char c = upper(d[0]);
  return (c == 'A' || c == 'I' || c == 'N') ? c : 0;
}

int printer_table::configured() const {
  // Stops at the first empty entry, so descriptions 2, 1, 0, 3, 0 count as two, and the fourth
  // entry is not seen by printer_for_paper.
  int n = 0;
  while (static_cast<std::size_t>(n) < pconfig.size() && pconfig[static_cast<std::size_t>(n)].description != 0) ++n;
  return n;
}

// A digit must be below the number of names: three feed names allow 0 to 2. The lists can be
// longer than the digits reach, so names from number 8 on cannot be picked by a modifier.
modifier_limits printer_table::limits() const {
  return {static_cast<int>(output_types.size()), static_cast<int>(feeds.size())};
}

std::string_view printer_table::output_type_name(int n) const { return name_at(output_types, n); }
std::string_view printer_table::feed_name(int n) const { return name_at(feeds, n); }
std::string_view printer_table::paper_name(int n) const { return name_at(papers, n); }

// When several printers hold the same paper the lowest number wins. Printers count from 1, which
// leaves 0 free for none.
int printer_table::printer_for_paper(int paper) const {
  const int count = configured();
  for (int i = 1; i <= count; ++i)
    if (config(i).paper == paper) return i;
  return 0;
}

pak_error parse_printer_config(std::string_view text, std::string_view file, printer_table& table) {
  // The first pass accepts digits 0 to 7 because the lists that bound them stand at the end of the
  // text. With three feed names, a feed digit 3 passes here and fails in the second pass.
  if (pak_error e = parse_config_with(text, file, any_modifier, table)) return e;
  // Read again now that the name lists bound the modifier digits, so that
  // a digit beyond them is reported on its own line.
  const modifier_limits limits = table.limits();
  // `limits` is a separate value, so it survives the clearing of the table at the start of this
  // second pass.
  return parse_config_with(text, file, limits, table);
}

pak_error read_printer_config(std::string_view dos_path, printer_table& table) {
  std::string bytes;
  if (host::read_whole_file(dos_path, bytes) != 0) {
    table = printer_table{};
    table.file = std::string(dos_path);
    return paper_file_missing(dos_path);
  }
  return parse_printer_config(bytes, dos_path, table);
}

// The range of n is not checked here but in loadpt; an n below 1 would read the first description.
pak_error parse_printer_desc(std::string_view text, std::string_view file, int n, const modifier_limits& limits,
                             printer_desc& desc) {
  desc = printer_desc{};
  pak_reader reader(text, file, limits);
  pak_line line;
  pak_error e = check_version(reader);
  // This may leave the reader in front of the "*" that ends the list, when there are exactly n - 1
  // descriptions; that is why the line read next is tested for it.
  if (!e) e = skip_to_description(reader, n);
  if (!e) e = next_required(reader, line);
  // The "*" that ends the descriptions: there are fewer than n.
  if (!e && line.type == '*') e = reader.error(pakerr::premature_eof);
  if (!e && line.type != 'T') e = reader.error(pakerr::wrong_line_type);
  if (!e) e = read_description(reader, line, desc);
  if (e) desc = printer_desc{};
  return e;
}

pak_error loadpt(std::string_view dos_path, int n, printer_table& table) {
  // Cleared before the first check, so that every early return leaves no printer current.
  table.current = printer_desc{};
  table.current_number = 0;
  if (n < 1 || static_cast<std::size_t>(n) > max_printer_descs)
    return make_fatal("loadpt() Bad config table value? location=" + std::to_string(n), dos_path);
  std::string bytes;
  if (host::read_whole_file(dos_path, bytes) != 0) return paper_file_missing(dos_path);
  // The modifier limits come from the table's name lists, so the configuration has to be read
  // before this. With empty lists, any modifier digit in the file is out of range.
  if (pak_error e = parse_printer_desc(bytes, dos_path, n, table.limits(), table.current)) return e;
  // Set only after a successful read, so a nonzero number means that `current` holds that
  // description.
  table.current_number = n;
  return {};
}

pak_error config_for_block(const printer_table& table, const pak_block& block, char stage_f, int selected,
                           int& wanted) {
  wanted = 0;
  int paper = 0;
  // Upper-cased because a locked stage is kept in lower case.
  switch (upper(stage_f)) {
    case 'D':
      paper = block.draft_ptype;
      break;
    case 'F':
      paper = block.final_ptype;
      break;
    default:
      return make_fatal("config_ok()", table.file);
  }
  // The range test must come first, since config() does not check its index. With papers 1, 4, 4
  // and a block wanting 4, selected 3 stays and gives 0, while selected 1 leads to printer 2.
  if (selected >= 1 && static_cast<std::size_t>(selected) <= max_printer_configs && table.config(selected).paper == paper)
    return {};
  wanted = table.printer_for_paper(paper);
  return {};
}

}  // namespace print
