// form/addenda_pool: the addendum line pool (380 lines of 86 bytes in one 32,768-byte image) and the line operations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace form {

constexpr int pool_lines = 380;
constexpr std::size_t line_bytes = 86;
constexpr std::size_t pool_bytes = 32768;
constexpr std::size_t line_text_size = 80;  // NUL included

// Line attribute flags.
namespace line_flag {
constexpr std::uint8_t hard_end = 0x01;      // ends a paragraph
constexpr std::uint8_t attribute_m = 0x02;   // toggled with Alt-M
constexpr std::uint8_t writer = 0x04;        // cleared by the addenda file writer on first lines
constexpr std::uint8_t default_text = 0x08;  // first paragraph taken from the defaults report
constexpr std::uint8_t ruler = 0x10;         // tab stops instead of text
constexpr std::uint8_t attribute_c = 0x20;   // toggled with Alt-C
}  // namespace line_flag

// The image of the resident group: what the addendum swap file holds per group.
std::span<std::uint8_t, pool_bytes> pool_image();
// Every record free: links -1, text, flags and spare byte empty.
void clear_pool();

int line_prev(int line);
int line_next(int line);
void set_line_prev(int line, int prev);
void set_line_next(int line, int next);
std::string_view line_text(int line);
// Cut to the 79 characters the record holds.
void set_line_text(int line, std::string_view text);
std::uint8_t line_flags(int line);
void set_line_flags(int line, std::uint8_t flags);
std::uint8_t line_spare(int line);
void set_line_spare(int line, std::uint8_t spare);

// First line of each section (-1: none) and which group is in the pool (0: none yet).
int section_first_line(int section);
void set_section_first_line(int section, int line);
int resident_group();
void set_resident_group(int group);

// A free record of the pool, searched circularly after the last one
// allocated, with cleared links, text and flags; -1 when the pool is full.
// The first lines of the sections of the section's group are never free.
int alloc_line(int section);
void free_line(int line);
int free_line_count(int section);
// The section's line whose next link is -1; -1 for a section without lines.
int last_line(int section);
// Links the line in after `after` (-1: as the section's first line).
void link_line_after(int section, int after, int line);
// Unlinks and frees every line of the section.
void free_section_lines(int section);

}  // namespace form
