// shell/block: the shell segment that tshell hands to each program, and the fields of its shell block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace shell {

// Shell segment layout (offsets from the start of the segment).
constexpr std::size_t seg_next_command = 0;
constexpr std::size_t seg_return_command = 126;
constexpr std::size_t seg_command_size = 126;
constexpr std::size_t seg_signature = 252;
constexpr std::size_t seg_program_id = 253;
constexpr std::size_t seg_block = 254;
constexpr std::uint8_t signature_value = 0xAA;
constexpr std::uint8_t program_id_formfill = 171;

// Shell block field offsets (from the start of the block).
namespace off {
constexpr std::size_t home_drive = 1, home_dir = 4;
constexpr std::size_t data_drive = 68, data_dir = 71;
constexpr std::size_t defaults_drive = 135, defaults_dir = 138;
constexpr std::size_t docs_drive = 202, docs_dir = 205;
constexpr std::size_t sketch_drive = 269, sketch_dir = 272;
constexpr std::size_t addenda_drive = 336, addenda_dir = 339;
constexpr std::size_t text_drive = 403, text_dir = 406;
constexpr std::size_t pak_drive = 470, pak_dir = 473;
constexpr std::size_t comp_drive = 537, comp_dir = 540;
constexpr std::size_t copy_drive = 604, copy_dir = 607;
constexpr std::size_t arc_drive = 671, arc_dir = 674;
constexpr std::size_t use_preface = 818;
constexpr std::size_t form_ext = 819;
constexpr std::size_t draw_drive = 823, draw_dir = 826;
constexpr std::size_t prog_drive = 924, prog_dir = 927;
constexpr std::size_t entry_prog = 991;
constexpr std::size_t print_drive = 1025, print_dir = 1028;
constexpr std::size_t print_prog = 1092;
constexpr std::size_t colors = 1227;
constexpr std::size_t quick_texts = 1243;
constexpr std::size_t keep_backup = 1423;
constexpr std::size_t gross_limit = 1426;
constexpr std::size_t net_limit = 1427;
constexpr std::size_t line_limit = 1428;
constexpr std::size_t carry_mode = 1429;
constexpr std::size_t print_offset = 1430;
constexpr std::size_t zero_texts = 1431;
constexpr std::size_t insert_mode = 1495;
constexpr std::size_t autosave_pages = 1496;
constexpr std::size_t cursor_top = 1497;
constexpr std::size_t upper_case = 1499;
constexpr std::size_t plus_sign = 1500;
constexpr std::size_t overflow_addendum = 1510;
constexpr std::size_t skip_import_question = 1511;
constexpr std::size_t cursor_bottom = 1512;
constexpr std::size_t comps_as_child = 1513;
constexpr std::size_t misc_data = 1536;
}  // namespace off

constexpr std::size_t drive_size = 3, dir_size = 64;
constexpr std::size_t entry_prog_size = 34;
constexpr std::size_t print_prog_size = off::colors - off::print_prog;
constexpr std::size_t quick_text_size = 15, quick_text_count = 12;
constexpr std::size_t zero_text_size = 16, zero_text_count = 4;
// Room for the misc data section: marker, size word, data, end marker.
constexpr std::size_t block_size = 2048;
constexpr std::size_t segment_size = seg_block + block_size;

// The block of the attached and validated segment; nullptr before
// check_shell has accepted one (so callers fall back to defaults).
std::uint8_t* block();

// Field readers: NUL-terminated strings inside the block.
std::string block_string(std::size_t offset, std::size_t size);
std::uint8_t block_byte(std::size_t offset);
void set_block_byte(std::size_t offset, std::uint8_t value);

}  // namespace shell
