// form/report_file: reading, converting and writing the report file, and keeping its backup.
#include "form/report_file.h"

#include <algorithm>
#include <cstring>

#include "console/fatal.h"
#include "console/keyboard.h"
#include "console/question.h"
#include "console/screen.h"
#include "form/bytes.h"
#include "form/file_util.h"
#include "form/model.h"
#include "form/report_state.h"
#include "form/screen_store.h"
#include "form/screens.h"
#include "host/dosfile.h"
#include "shell/block.h"

namespace form {

namespace {

// Values that later versions added, by the version that lacks them and the
// position (version-5 numbering before the raise) they go before.
constexpr std::array<conversion, 4> conversions = {{
    {3, 711, 1},
    {3, 714, 1},
    {3, 1348, 25},
    {4, 1375, 20},
}};

// Document slot n (1-5) lives at header offset document_offsets[n - 1].
constexpr std::array<std::size_t, 5> document_offsets = {12, 14, 16, 8, 10};
// Three bytes in a row start here: section, screen letter and page. They follow directly on the
// document slots, which fill offsets 8 to 17.
constexpr std::size_t position_offset = 18;

std::string form_ext() { return shell::block_string(shell::off::form_ext, 4); }

// Compares the five identifier characters and the zero after them, so the caller must supply at
// least six bytes. header_read's zero-filled array meets that even after a short read.
bool is_form_identifier(const std::uint8_t* bytes) {
    return std::memcmp(bytes, form_identifier.data(), form_identifier.size()) == 0 && bytes[form_identifier.size()] == 0;
}

int pages_with_letter(const section& s, char letter) {
    return static_cast<int>(std::count_if(s.pages.begin(), s.pages.end(), [&](const page_entry& p) { return p.letter == letter; }));
}

// A position taken over only when it names a page the form has, so that a
// foreign header with a matching checksum cannot send navigation astray.
void take_position(const header_read& h, report_state& rs) {
    // The section is selected first because the letter and page are checked against
    // current_section(). A valid section stays selected even when the letter or page is then
    // refused; only resume stays false.
    const int section_index = h.bytes[position_offset];
    if (section_index >= static_cast<int>(form_sections.size())) return;
    select_section(section_index);
    rs.saved_section = section_index;
    const char letter = static_cast<char>(h.bytes[position_offset + 1]);
    const int page = h.bytes[position_offset + 2];
    const section& s = current_section();
    // The letter must be one of the section's screen letters and not one of its extra screens.
    // Pages count from 0 within their letter: with three pages under a letter, 0 to 2 pass and 3
    // is refused.
    if (letter == 0 || in_list(static_cast<unsigned char>(letter), s.screen_letters) == 0 ||
        in_list(static_cast<unsigned char>(letter), s.extra_screens) != 0 || page >= pages_with_letter(s, letter))
        return;
    rs.saved_letter = letter;
    rs.saved_page = page;
    rs.start_field = 0;
    rs.resume = true;
}

// An unreadable report is copied aside before the new report can be saved
// over it. Never to the backup name: the backup is rewritten at every exit
// with keep_backup, which would destroy the only copy a second time.
void keep_unreadable(std::string_view path) {
    // A missing file is the ordinary start of a new report, so there is nothing to keep and no
    // message.
    if (!file_exists(path)) return;
    // companion_path puts a point before the extension in every case, so rfind finds one, and
    // erasing from it leaves the path without its extension.
    std::string base = companion_path(path, 'K');
    base.erase(base.rfind('.'));
    std::string target;
    // The first free name is taken, so earlier kept copies are not overwritten. When all ten names
    // exist, target stays empty and the failure message appears.
    for (const char* ext : {".BAD", ".BA1", ".BA2", ".BA3", ".BA4", ".BA5", ".BA6", ".BA7", ".BA8", ".BA9"}) {
        if (!file_exists(base + ext)) {
            target = base + ext;
            break;
        }
    }
    if (!target.empty() && host::copy_file(path, target) == host::doserr::ok)
        console::print_at(24, 0, 9, "Unreadable report kept as %s", target.c_str());
    else
        console::print_at(24, 0, 9, "Unreadable report could not be kept aside");
    // The page drawn next clears the screen: the user must have seen it.
    console::wait_key_timeout(4);
}

}  // namespace

void checksum_add(std::uint8_t& sum, std::uint8_t byte) {
    // The signed remainder keeps the sign of the byte: 0x41 is 65 and adds 1, while 0xE4 is -28
    // and takes 4 away, wrapping within 8 bits. A zero adds nothing, so the terminators between
    // values do not affect the sum. Reader and writer both depend on this exact arithmetic.
    sum = static_cast<std::uint8_t>(sum + static_cast<std::int8_t>(byte) % 8);
}

// For an 8-bit sum the remainder changes only 255, which becomes 0.
std::uint8_t checksum_byte(std::uint8_t sum) { return static_cast<std::uint8_t>(sum % 255); }

std::uint8_t checksum(std::span<const std::uint8_t> body) {
    std::uint8_t sum = 0;
    for (std::uint8_t b : body) checksum_add(sum, b);
    return checksum_byte(sum);
}

std::vector<std::pair<int, int>> insertion_list(int version) { return insertion_list(conversions, version); }

std::vector<std::pair<int, int>> insertion_list(std::span<const conversion> table, int version) {
    std::vector<std::pair<int, int>> list;
    // Only a version that the table names has a conversion.
    if (std::none_of(table.begin(), table.end(), [&](const conversion& c) { return c.version == version; })) return list;
    for (const conversion& c : table) {
        // Later versions' entries apply as well, since an older file lacks those values too. For
        // version 3 the result is {711,1}, {715,1}, {1350,25}, {1375,20}; for version 4 it is
        // {1375,20} alone.
        if (c.version < version) continue;
        int position = c.position;
        // Only entries of the same version raise a position: 1348 becomes 1350 through the two
        // single values before it, while 1375 belongs to version 4 and stays.
        for (const conversion& o : table)
            if (o.version == c.version && o.position < c.position) position += o.count;
        list.emplace_back(position, c.count);
    }
    // read_report_header walks the list once from front to back, so it must be in ascending order.
    std::sort(list.begin(), list.end());
    return list;
}

bool read_report_header(std::string_view path, header_read& h) {
    h = header_read{};
    std::string file;
    if (host::read_whole_file(path, file) != host::doserr::ok) return false;
    // The length and header bytes are filled in before the checks, because open_report looks at
    // them after a false return to tell an old report from an unreadable one.
    h.length = std::min(file.size(), header_size);
    std::memcpy(h.bytes.data(), file.data(), h.length);
    if (h.length < header_size || !is_form_identifier(h.bytes.data())) return false;
    auto insertions = insertion_list(h.bytes[6]);
    // The current version also has an empty insertion list, so it is tested by number; any other
    // version needs at least one conversion entry.
    if (h.bytes[6] != report_version && insertions.empty()) return false;
    if (file.size() <= header_size || static_cast<std::uint8_t>(file[header_size]) != end_of_header) return false;

    // Every value first, so that a body cut short leaves the slots as they were.
    std::vector<std::vector<std::string>> screens(static_cast<std::size_t>(screen_count()));
    // The body starts after the 128 header bytes and the end mark, at offset 129.
    std::size_t at = header_size + 1;
    std::size_t next_insertion = 0;
    int position = 0;
    std::uint8_t sum = 0;
    for (int s = 0; s < screen_count(); ++s) {
        console::print_at(12, 54, 9, "%3d", s + 1);
        const auto fields = screen_fields(s);
        auto& values = screens[static_cast<std::size_t>(s)];
        values.resize(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i, ++position) {
            // position counts every field of the current form, including those the file lacks.
            // Within an insertion the value stays empty and the read offset does not move. For a
            // version 4 file, positions 1375 to 1394 are skipped this way.
            if (next_insertion < insertions.size() && position == insertions[next_insertion].first) {
                // The entry is used up in place: its position moves on with the field and its
                // count falls, and at zero the next entry takes over.
                ++insertions[next_insertion].first;
                if (--insertions[next_insertion].second == 0) ++next_insertion;
                continue;
            }
            const std::size_t end = file.find('\0', at);
            if (end == std::string::npos) return false;
            // The sum is taken over the bytes as they stand in the file, before fit_value, since
            // the stored checksum was formed from those bytes.
            for (std::size_t k = at; k <= end; ++k) checksum_add(sum, static_cast<std::uint8_t>(file[k]));
            values[i] = fit_value(std::string_view(file).substr(at, end - at), fields[i]);
            at = end + 1;
        }
    }
    // Nothing is stored until the whole body has been parsed. A store that fails here may leave
    // the slots half replaced, so the run ends instead of returning false.
    for (int s = 0; s < screen_count(); ++s)
        if (!store_screen_values(s, screens[static_cast<std::size_t>(s)])) {
            delete_swap_files();
            console::fatal_exit(1, "Cannot Write Screen File\n");
        }
    // The sum is only handed back, not compared: a mismatch still returns true and open_report
    // decides what it means.
    h.checksum = checksum_byte(sum);
    return true;
}

report_open open_report(std::string_view path) {
    // The state is shared with the rest of the form, so everything from a previous report is reset
    // before the file can fill it.
    report_state& rs = report();
    rs.document_numbers = {};
    rs.saved_section = 0;
    rs.saved_letter = 0;
    rs.saved_page = 0;
    rs.start_field = 0;
    rs.resume = false;
    rs.menu_first = false;
    header_read h;
    if (!read_report_header(path, h)) {
        // Reached when reading failed. More than 6 bytes means that the version byte really came
        // from the file and is not the array's initial zero. A recognised report of another
        // version ends the run here, before it could be set aside and replaced by an empty one.
        if (h.length > 6 && is_form_identifier(h.bytes.data()) && h.bytes[6] != report_version) {
            delete_swap_files();
            console::fatal_exit(1, "First Run Maint to Convert Old " + form_ext() + " File.");
        }
        keep_unreadable(path);
        rs.carried = {};
        clear_all_screens();
        return report_open::created;
    }
    // These bytes are taken over whatever the checksum says, and write_report puts them back at
    // the same offset.
    std::copy_n(h.bytes.begin() + carried_offset, carried_size, rs.carried.begin());
    // A wrong checksum does not reject the report: its values stay loaded, but the document
    // numbers and the saved position are left at their reset state.
    if (h.checksum == h.bytes[checksum_offset]) {
        for (std::size_t slot = 0; slot < document_offsets.size(); ++slot)
            rs.document_numbers[slot] = get_le16s(&h.bytes[document_offsets[slot]]);
        take_position(h, rs);
    }
    // Without a usable position, whether through a checksum mismatch or a refused page, the user
    // starts at the menu.
    if (!rs.resume) rs.menu_first = true;
    return report_open::loaded;
}

int write_report(std::string_view path) {
    static constexpr std::string_view disk_full = "Disk Full!: A=Abort/R=Retry ";
    // The body is built first: its size is the exact size of the file, so the
    // free-space check needs no second pass over the screens.
    std::string file(header_size + 1, '\0');
    std::vector<std::string> values;
    for (int s = 0; s < screen_count(); ++s) {
        // A screen that cannot be fetched ends the save before the file on disk has been touched.
        if (!fetch_screen_values(s, values)) return host::doserr::read_fault;
        for (const std::string& v : values) {
            file += v;
            file += '\0';
        }
    }
    // Free space is measured again after each Retry. The loop also ends when the space cannot be
    // determined, leaving replace_file to report any error. Abort returns ok with nothing written.
    for (std::uint64_t free_bytes = 0; free_bytes_for(path, free_bytes) && free_bytes < file.size();) {
        console::put_text(24, 0, disk_full, 9);
        console::set_cursor(24, 27);
        console::beep();
        if (!console::ask_abort_retry(disk_full, 24)) return host::doserr::ok;
    }
    console::put_text(24, 0, std::string(22, ' '), 11);
    console::put_text(24, 1, "Saving...(   )", 5);
    for (int s = 0; s < screen_count(); ++s) console::print_at(24, 11, 5, "%3d", s + 1);
    std::uint8_t sum = 0;
    // Starts behind the end mark, at the same offset as the reader, so header and mark are not
    // part of the sum.
    for (std::size_t k = header_size + 1; k < file.size(); ++k) checksum_add(sum, static_cast<std::uint8_t>(file[k]));

    std::array<std::uint8_t, header_size> header{};
    std::memcpy(header.data(), form_identifier.data(), form_identifier.size());
    // Saving uses the current version whatever was loaded, with all fields in the body, so an
    // older report is converted by its next save. Byte 5 stays zero, as is_form_identifier
    // requires.
    header[6] = report_version;
    const report_state& rs = report();
    for (std::size_t slot = 0; slot < document_offsets.size(); ++slot)
        put_le16(&header[document_offsets[slot]], rs.document_numbers[slot]);
    header[position_offset] = static_cast<std::uint8_t>(rs.saved_section);
    header[position_offset + 1] = static_cast<std::uint8_t>(rs.saved_letter);
    header[position_offset + 2] = static_cast<std::uint8_t>(rs.saved_page);
    std::copy(rs.carried.begin(), rs.carried.end(), header.begin() + carried_offset);
    header[checksum_offset] = checksum_byte(sum);
    std::memcpy(file.data(), header.data(), header_size);
    file[header_size] = static_cast<char>(end_of_header);
    return host::replace_file(path, file);
}

std::string companion_path(std::string_view path, char last) {
    const auto name_start = path.find_last_of("\\:/");
    const std::size_t from = name_start == std::string_view::npos ? 0 : name_start + 1;
    // The search begins after the last separator, so a point in a directory name is not taken for
    // the extension. Without a point, substr keeps the whole path.
    const auto point = path.find('.', from);
    std::string out(path.substr(0, point));
    std::string ext = form_ext();
    // With a form_ext of ABC, HOUSE.ABC and 'K' give HOUSE.ABK. An empty extension becomes the
    // single letter, since back() needs a character to replace.
    if (ext.empty())
        ext.push_back(last);
    else
        ext.back() = last;
    return out + "." + ext;
}

int keep_backup(std::string_view path) {
    // A report that has never been saved has no file to copy, which counts as success just like a
    // disabled backup.
    if (shell::block_byte(shell::off::keep_backup) == 0 || !file_exists(path)) return host::doserr::ok;
    return host::copy_file(path, companion_path(path, 'K'));
}

}  // namespace form
