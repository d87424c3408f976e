// The block table is filled in one pass over the typed lines; every
// structure error stops the load with the line it was found on.
#include "print/pak_file.h"

#include <algorithm>
#include <cctype>

#include "host/dosfile.h"

namespace print {

namespace {

// The '*' that closes a block is absent because read_blocks tests for it before looking here.
constexpr std::string_view block_command_types = ":ABCDEGIJKLOPRSWXZ{";
constexpr std::size_t a_line_min_bytes = 7;
constexpr std::size_t max_line_numbers = 10;
// Stands in for a zero byte in X data; exit_code turns it back, so a written 255 also ends up as
// 0.
constexpr char x_zero_byte = static_cast<char>(255);

// The next typed line, where the end of the text is premature.
pak_error read_pak_title(pak_reader& reader, std::string& title) {
  pak_line line;
  if (pak_error e = next_required(reader, line)) return e;
  if (line.type != 'T') return reader.error(pakerr::wrong_line_type);
  title = std::move(line.data);
  return {};
}

// The header read of the menus takes the N line without judging `rep`;
// only a load for printing refuses a block that would never run.
pak_error read_block_numbers(pak_reader& reader, bool check_rep, pak_block& block) {
  pak_line line;
  if (pak_error e = next_required(reader, line)) return e;
  if (line.type != 'N') return reader.error(pakerr::wrong_line_type);
  std::vector<std::int16_t> n;
  if (const int rc = read_numbers(line.data, max_line_numbers, n)) return reader.error(rc);
  // The five numbers are taken strictly by position: order, repeat count, page type, draft type,
  // final type.
  if (n.size() != 5) return reader.error(pakerr::number_count);
  if (check_rep && n[1] < 1) return reader.error(pakerr::copies_range);
  block.ord = n[0];
  block.rep = n[1];
  block.pagetype = n[2];
  block.draft_ptype = n[3];
  block.final_ptype = n[4];
  return {};
}

// Without a space, find gives npos and the whole text is kept; a leading space gives an empty
// word.
std::string_view first_word(std::string_view s) { return s.substr(0, s.find(' ')); }

// Each round takes a T or H line, its N line, then commands up to '*'. The text may end only
// between blocks, where the reader's negative code means success; inside a block next_required
// handles the end as an error.
pak_error read_blocks(pak_reader& reader, pak_table& table) {
  pak_line line;
  while (true) {
    const int rc = reader.next(line);
    if (rc > 0) return reader.error(rc);
    if (rc < 0) return {};
    if (line.type != 'T' && line.type != 'H') return reader.error(pakerr::wrong_line_type);
    // Tested only once another title has been read, so a table filled exactly to the limit still
    // loads.
    if (table.blocks.size() == max_pak_blocks) return reader.error(pakerr::too_many_blocks);
    pak_block block;
    block.title = std::move(line.data);
    block.hidden = line.type == 'H';
    if (pak_error e = read_block_numbers(reader, true, block)) return e;
    while (true) {
      if (pak_error e = next_required(reader, line)) return e;
      if (line.type == '*') break;
      if (block_command_types.find(line.type) == std::string_view::npos)
        return reader.error(pakerr::wrong_line_type);
      // Tested after the '*' check, so a full block can still be closed.
      if (block.commands.size() == max_block_commands) return reader.error(pakerr::too_many_commands);
      pak_command cmd;
      if (const int bad = make_command(line, cmd)) return reader.error(bad);
      block.commands.push_back(std::move(cmd));
    }
    table.blocks.push_back(std::move(block));
  }
}

}  // namespace

// Stores the type letter as the first byte of the text and the converted data behind it. Returns 0
// or an error code, which read_blocks turns into an error with its line; on failure the command is
// half filled and must be dropped.
int make_command(const pak_line& line, pak_command& cmd) {
  cmd.text.assign(1, line.type);
  cmd.output_types = line.output_types;
  cmd.feeds = line.feeds;
  std::string data;
  switch (line.type) {
    case 'A':
    case 'C':
    case 'P':
    case 'X':
      if (const int rc = read_bytes(line.data, data)) return rc;
      if (line.type == 'X') std::replace(data.begin(), data.end(), '\0', x_zero_byte);
      // Counts the converted bytes, not the characters written on the line.
      if (line.type == 'A' && data.size() < a_line_min_bytes) return pakerr::a_line_args;
      break;
    case 'I':
    case 'J':
      if (const int rc = read_strings(line.data, data)) return rc;
      break;
    case ':':
    case 'G':
    case 'L':
      data = first_word(line.data);
      break;
    case 'D':
      data = line.data;
      // Takes off a single colon: "NAME:" becomes "NAME", but "NAME::" keeps one.
      if (!data.empty() && data.back() == ':') data.pop_back();
      break;
    default:
      data = line.data;
      break;
  }
  cmd.text += data;
  return 0;
}

// Empty data gives no strings at all, while neighbouring or trailing separators give empty ones.
// The pieces are views, not copies.
std::vector<std::string_view> pak_command::strings() const {
  std::vector<std::string_view> out;
  std::string_view rest = data();
  if (rest.empty()) return out;
  while (true) {
    const std::size_t sep = rest.find(pak_string_separator);
    out.push_back(rest.substr(0, sep));
    if (sep == std::string_view::npos) return out;
    rest.remove_prefix(sep + 1);
  }
}

// An index past the end reads as 0. The cast keeps high bytes positive, 200 rather than -56.
int pak_command::byte(std::size_t i) const {
  const std::string_view d = data();
  return i < d.size() ? static_cast<unsigned char>(d[i]) : 0;
}

int pak_command::exit_code() const {
  const int code = byte(0);
  return code == 255 ? 0 : code;
}

std::string_view pak_command::exit_message() const {
  const std::string_view d = data();
  // The first byte is the exit code. The empty case is split off because substr(1) on an empty
  // view throws.
  return d.empty() ? d : d.substr(1);
}

// Each step runs only if the one before succeeded, since all share the reader's position. After an
// error the blocks are cleared, but the file name and any title already read remain.
pak_error parse_pak(std::string_view text, std::string_view file, const modifier_limits& limits,
                    pak_table& table) {
  table = pak_table{};
  table.file = std::string(file);
  pak_reader reader(text, file, limits);
  pak_error e = check_version(reader);
  if (!e) e = read_pak_title(reader, table.title);
  if (!e) e = read_blocks(reader, table);
  if (e) table.blocks.clear();
  return e;
}

pak_error loadpak(std::string_view dos_path, const modifier_limits& limits, char order_f,
                  pak_table& table) {
  table = pak_table{};
  std::string bytes;
  if (host::read_whole_file(dos_path, bytes) != 0) {
    table.file = std::string(dos_path);
    return make_fatal("loadpak() PAK file [" + std::string(dos_path) + "] not found", dos_path);
  }
  if (pak_error e = parse_pak(bytes, dos_path, limits, table)) return e;
  // Ordering needs the complete table, so it comes last.
  return set_pakorder(table, order_f);
}

pak_error set_pakorder(pak_table& table, char order_f) {
  std::vector<pak_block>& b = table.blocks;
  switch (std::toupper(static_cast<unsigned char>(order_f))) {
    case 'N':
      return {};
    case 'I':
      std::reverse(b.begin(), b.end());
      return {};
    case 'A': {
      // Puts the block numbered i + 1 at position i by swapping: 3, 1, 2 becomes 1, 3, 2 and then
      // 1, 2, 3. When a number is missing, the block already there stays.
      for (std::size_t i = 0; i < b.size(); ++i) {
        const int wanted = static_cast<int>(i) + 1;
        if (b[i].ord == wanted) continue;
        for (std::size_t j = i + 1; j < b.size(); ++j) {
          if (b[j].ord == wanted) {
            std::swap(b[i], b[j]);
            break;
          }
        }
      }
      // A block left out of this order ends the table where it stands, and
      // with it whatever follows.
      const auto first_dropped = std::find_if(b.begin(), b.end(), [](const pak_block& x) { return x.ord == 0; });
      // With orders 3, 0, 1 the swaps give 1, 0, 3, and the cut leaves only block 1. If no order
      // is 0, the range is empty and nothing is erased.
      b.erase(first_dropped, b.end());
      return {};
    }
    default:
      return make_fatal("set_pakorder()", table.file);
  }
}

// Stops after the first block's N line, so mistakes further down do not show up here. A text
// without any block is an error, though parse_pak accepts it.
pak_error parse_pak_header(std::string_view text, std::string_view file, const modifier_limits& limits,
                           pak_header& header) {
  header = pak_header{};
  pak_reader reader(text, file, limits);
  if (pak_error e = check_version(reader)) return e;
  if (pak_error e = read_pak_title(reader, header.title)) return e;
  pak_line line;
  if (pak_error e = next_required(reader, line)) return e;
  if (line.type != 'T' && line.type != 'H') return reader.error(pakerr::wrong_line_type);
  pak_block first;
  if (pak_error e = read_block_numbers(reader, false, first)) return e;
  header.final_ptype = first.final_ptype;
  return {};
}

// Has three outcomes: a filled header, an error for a malformed file, or neither when the file
// cannot be read. Callers must therefore test the header even when no error comes back.
pak_error read_pak_header(std::string_view dos_path, const modifier_limits& limits,
                          std::optional<pak_header>& header) {
  header.reset();
  std::string bytes;
  if (host::read_whole_file(dos_path, bytes) != 0) return {};
  pak_header h;
  if (pak_error e = parse_pak_header(bytes, dos_path, limits, h)) return e;
  header = std::move(h);
  return {};
}

}  // namespace print
