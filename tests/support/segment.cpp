/*
 * Builds a segment image in memory, writes it to a file and has the shell code check it by way of
 * TSHELL_SEG. The image starts as zeros and the options decide which fields are filled, so a field
 * left out reads as empty text or zero. Attaching and detaching both end in check_shell, which
 * acts on the variable as it stands at that moment, so the variable has to be changed first.
 */
#include "support/segment.h"

#include "support/files.h"

#include <stdlib.h>


namespace test_support {

namespace {

struct block_text {
    std::size_t offset;
    std::string_view text;
};

constexpr block_text demo_directories[] = {
    {shell::off::home_drive, "C:"},     {shell::off::home_dir, "\\"},
    {shell::off::data_drive, "C:"},     {shell::off::data_dir, "\\DATA\\"},
    {shell::off::defaults_drive, "C:"}, {shell::off::defaults_dir, "\\DEFAULTS\\"},
    {shell::off::addenda_drive, "C:"},  {shell::off::addenda_dir, "\\ADDENDA\\"},
};

constexpr block_text demo_programs[] = {
    {shell::off::prog_drive, "P:"},  {shell::off::prog_dir, "\\"},  {shell::off::entry_prog, "FORMFILL"},
    {shell::off::print_drive, "P:"}, {shell::off::print_dir, "\\"}, {shell::off::print_prog, "PRTFORM"},
};

}  // namespace

std::vector<std::uint8_t> segment_bytes(const segment_options& options) {
    std::vector<std::uint8_t> seg(shell::segment_size, 0);
    seg[shell::seg_signature] = shell::signature_value;
    seg[shell::seg_program_id] = options.program_id;
    if (options.directories)
        for (const block_text& t : demo_directories) put_text(seg, t.offset, t.text);
    if (options.programs)
        for (const block_text& t : demo_programs) put_text(seg, t.offset, t.text);
    if (options.form_ext) put_text(seg, shell::off::form_ext, "ERC");
    for (std::size_t i = 0; i < options.colours.size(); ++i)
        seg[shell::seg_block + shell::off::colors + i] = options.colours[i];
    seg[shell::seg_block + shell::off::cursor_top] = options.cursor_top;
    seg[shell::seg_block + shell::off::cursor_bottom] = options.cursor_bottom;
    return seg;
}

void put_text(std::vector<std::uint8_t>& seg, std::size_t offset, std::string_view text) {
    // No NUL is added, so the text ends properly only where the bytes after it are zero, as in a
    // fresh image. Putting "AB" over "WXYZ" leaves "ABYZ". An offset past the end of the vector
    // throws from at().
    for (std::size_t i = 0; i < text.size(); ++i) seg.at(shell::seg_block + offset + i) = static_cast<std::uint8_t>(text[i]);
}

void write_segment_file(const std::filesystem::path& p, const std::vector<std::uint8_t>& seg) {
    write_file(p, std::string_view(reinterpret_cast<const char*>(seg.data()), seg.size()));
    // The mode is set explicitly because a newly created file gets its permissions from the umask,
    // which may let group or others read it.
    std::filesystem::permissions(p, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

shell::shell_status attach_segment(const std::filesystem::path& p, const std::vector<std::uint8_t>& seg) {
    write_segment_file(p, seg);
    setenv("TSHELL_SEG", p.c_str(), 1);
    return shell::check_shell(shell::program_id_formfill);
}

void detach_segment() {
    unsetenv("TSHELL_SEG");
    // Unsetting the variable alone would leave the earlier mapping in place; the status is ignored
    // because no segment is expected here.
    shell::check_shell(shell::program_id_formfill);
}

}  // namespace test_support
