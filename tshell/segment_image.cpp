/*
 * Turns the settings into the byte image that session::start writes to the segment file and then
 * maps. build_segment begins with a zeroed buffer, so whatever it does not write stays 0. The
 * signature and program id go in at offsets from the start of the segment. The rest goes through
 * the put_ helpers, whose offsets count from shell::seg_block, and the helpers do no bounds check
 * on the buffer.
 */
#include "tshell/segment_image.h"

#include <algorithm>
#include <string_view>

#include "shell/block.h"
#include "tshell/config_tables.h"

namespace tshell {

namespace {

namespace off = shell::off;

// NUL-terminated text in a field; the settings reader already kept every
// text within its field, the cut here only guards the layout.
void put_string(std::vector<std::uint8_t>& seg, std::size_t offset, std::string_view text, std::size_t field_size) {
    std::uint8_t* p = seg.data() + shell::seg_block + offset;
    // field_size counts the NUL and must be at least 1, since 0 would wrap round in the
    // subtraction. With a field of 4, a text of 5 characters keeps 3 and the NUL lands at index 3.
    const std::size_t n = std::min(text.size(), field_size - 1);
    for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<std::uint8_t>(text[i]);
    p[n] = 0;
}

void put_byte(std::vector<std::uint8_t>& seg, std::size_t offset, std::uint8_t value) {
    seg[shell::seg_block + offset] = value;
}

void put_word_le(std::vector<std::uint8_t>& seg, std::size_t offset, unsigned value) {
    put_byte(seg, offset, static_cast<std::uint8_t>(value & 0xFF));
    put_byte(seg, offset + 1, static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

std::vector<std::uint8_t> build_segment(const config& cfg) {
    std::vector<std::uint8_t> seg(shell::segment_size, 0);
    seg[shell::seg_signature] = shell::signature_value;
    seg[shell::seg_program_id] = shell::program_id_formfill;

    const auto dirs = directory_keys();
    // Entry i of the key table describes cfg.directories[i], so both must keep the same order; the
    // directory text follows directly after its drive field.
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        put_string(seg, dirs[i].drive_offset, cfg.directories[i].drive, shell::drive_size);
        put_string(seg, dirs[i].drive_offset + shell::drive_size, cfg.directories[i].dir, shell::dir_size);
    }
    put_byte(seg, off::use_preface, cfg.use_preface ? 1 : 0);
    put_string(seg, off::form_ext, cfg.form_ext, 4);
    put_string(seg, off::entry_prog, cfg.entry_prog, shell::entry_prog_size);
    put_string(seg, off::print_prog, cfg.print_prog, shell::print_prog_size);
    for (std::size_t i = 0; i < cfg.colours.size(); ++i) put_byte(seg, off::colors + i, cfg.colours[i]);
    // Entries past shell::quick_text_count are dropped, as they would run into whatever follows
    // the table.
    for (std::size_t i = 0; i < cfg.quick_texts.size() && i < shell::quick_text_count; ++i) {
        const std::size_t at = off::quick_texts + i * shell::quick_text_size;
        put_byte(seg, at, static_cast<std::uint8_t>(cfg.quick_texts[i].first));
        put_string(seg, at + 1, cfg.quick_texts[i].second, shell::quick_text_size - 1);
    }
    const auto opts = option_keys();
    for (std::size_t i = 0; i < opts.size(); ++i) put_byte(seg, opts[i].offset, cfg.options[i]);
    for (std::size_t i = 0; i < cfg.zero_texts.size(); ++i) {
        const std::size_t at = off::zero_texts + i * shell::zero_text_size;
        put_string(seg, at, cfg.zero_texts[i].screen, shell::zero_text_size / 2);
        put_string(seg, at + shell::zero_text_size / 2, cfg.zero_texts[i].printed, shell::zero_text_size / 2);
    }

    // Marker, NUL, size word, data, end marker; the reader refuses a section
    // that does not fit, and it is left out rather than cut.
    const std::size_t misc_bytes = cfg.misc.marker.size() + 1 + 2 + cfg.misc.size + cfg.misc.end_marker.size() + 1;
    if (off::misc_data + misc_bytes > shell::block_size) return seg;
    // With two 4-character markers and size 3 the section takes 15 bytes: marker 0-3, NUL 4, size
    // 5-6, data 7-9, end marker 10-13, NUL 14.
    std::size_t at = off::misc_data;
    put_string(seg, at, cfg.misc.marker, cfg.misc.marker.size() + 1);
    at += cfg.misc.marker.size() + 1;
    put_word_le(seg, at, cfg.misc.size);
    at += 2;
    // Only the first data byte comes from the settings; the others keep the buffer's zeros.
    if (cfg.misc.size > 0) put_byte(seg, at, cfg.misc.first_byte);
    at += cfg.misc.size;
    put_string(seg, at, cfg.misc.end_marker, cfg.misc.end_marker.size() + 1);
    return seg;
}

}  // namespace tshell
