// form/addenda_file: addenda file records to and from the line pool, defaults filling, and the two pool images.
#include "form/addenda_file.h"

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "console/fatal.h"
#include "console/screen.h"
#include "console/window.h"
#include "form/addenda_pool.h"
#include "form/addenda_sections.h"
#include "form/bytes.h"
#include "form/file_util.h"
#include "form/report_file.h"
#include "form/report_state.h"
#include "form/screen_store.h"
#include "host/dosfile.h"
#include "shell/block.h"
#include "shell/paths.h"

namespace form {

namespace {

// A version-1 file lacks the general sections "1" and "2".
constexpr std::array<conversion, 2> addenda_conversions = {{{1, 0, 1}, {1, 41, 1}}};
// The length byte of a record without text: it counts the four link bytes, the NUL and the two
// flag bytes, but not itself.
constexpr std::size_t min_record = 7;

// One line as the file holds it. The link numbers only tell where a section ends or that it is
// empty; the pool makes its own links when the line is appended.
struct line_record {
    int prev = -1;
    int next = -1;
    std::string text;
    std::uint8_t flags = 0;
    std::uint8_t spare = 0;
};

// A section the file holds (possibly without lines), or nothing when the
// file lacks it or broke off before it.
using parsed_section = std::optional<std::vector<line_record>>;

struct parsed_file {
    bool opened = false;
    std::array<parsed_section, addendum_section_count> sections;
};

// Where the pool image of a group goes while the other group is resident; index 0 is group 1. A
// group not marked as stored has no image yet and starts from a cleared pool.
struct image_state {
    std::string swap_path;
    std::array<bool, 2> stored{};
    std::array<std::vector<std::uint8_t>, 2> memory;  // images kept here when no swap file holds them
};

image_state& images() {
    static image_state s;
    return s;
}

// Reads the sections in order without touching the pool. An unreadable or empty file leaves opened
// false, which callers treat differently from a file that merely lacks sections.
parsed_file parse_addenda(std::string_view path) {
    parsed_file out;
    std::string file;
    if (path.empty() || host::read_whole_file(path, file) != host::doserr::ok || file.empty()) return out;
    out.opened = true;
    const auto missing = insertion_list(addenda_conversions, static_cast<std::uint8_t>(file[0]));
    std::size_t at = 1;
    for (int s = 0; s < addendum_section_count; ++s) {
        bool lacking = false;
        for (const auto& m : missing) lacking |= m.first == s;
        // No record is consumed for a section this version lacks, so the next record still belongs
        // to the next section.
        if (lacking) continue;
        std::vector<line_record> lines;
        for (;;) {
            // A record must hold its links, a NUL and both flag bytes, inside the file.
            if (at >= file.size()) break;
            const std::size_t l = static_cast<std::uint8_t>(file[at]);
            // The record's last byte is at + l, so that index itself must lie inside the file.
            if (l < min_record || at + l >= file.size()) break;
            const auto* r = reinterpret_cast<const std::uint8_t*>(file.data() + at);
            line_record rec;
            rec.prev = get_le16s(r + 1);
            rec.next = get_le16s(r + 3);
            const char* text = file.data() + at + 5;
            // The limit is the text plus its NUL: for "AB" the length byte is 9, the limit 3, and
            // the flag bytes sit at offsets 8 and 9.
            rec.text.assign(text, strnlen(text, l - 6));
            rec.flags = r[l - 1];
            rec.spare = r[l];
            at += l + 1;
            // A lone record without text or links stands for a section without lines; the empty
            // list keeps it distinct from a section the file lacks.
            if (lines.empty() && rec.text.empty() && rec.prev == -1 && rec.next == -1) {
                out.sections[static_cast<std::size_t>(s)].emplace();
                break;
            }
            const bool last = rec.next == -1;
            lines.push_back(std::move(rec));
            if (last) {
                out.sections[static_cast<std::size_t>(s)] = std::move(lines);
                break;
            }
        }
        if (out.sections[static_cast<std::size_t>(s)]) continue;
        // The file broke off here: what was sound of this section stays, the rest is lacking.
        if (!lines.empty()) out.sections[static_cast<std::size_t>(s)] = std::move(lines);
        // Later sections stay unset, because without a sound end to this one there is no telling
        // where they begin.
        break;
    }
    return out;
}

// False when the pool is full: the rest of the section stays out of it.
bool append_line(int section, const line_record& rec, std::uint8_t flags) {
    const int after = last_line(section);
    const int line = alloc_line(section);
    if (line < 0) return false;
    set_line_text(line, rec.text);
    set_line_flags(line, flags);
    set_line_spare(line, rec.spare);
    link_line_after(section, after, line);
    return true;
}

// The line before the new one gets a hard end, so the empty line begins a paragraph of its own.
void append_empty_line(int section) {
    const int before = last_line(section);
    if (!append_line(section, line_record{}, 0)) return;
    if (before >= 0) set_line_flags(before, line_flag::hard_end | line_flags(before));
}

bool starts_with_point(std::string_view text) { return !text.empty() && text[0] == '.'; }

// The first paragraph becomes default text; without the create flag it is
// all that is taken, and lines beginning with "." in it are left out.
void fill_section(const parsed_file& defaults, int section, bool create) {
    if (!defaults.opened || !defaults.sections[static_cast<std::size_t>(section)]) return;
    // Copied because the last line is changed below, while the parsed defaults may serve further
    // sections.
    std::vector<line_record> lines = *defaults.sections[static_cast<std::size_t>(section)];
    if (lines.empty()) return;
    // Makes the text end in a closed paragraph even if the file's last line was left open.
    lines.back().flags |= line_flag::hard_end;
    bool marking = true;
    for (const line_record& rec : lines) {
        std::uint8_t flags = rec.flags;
        // Take ".x", "Dear", "Sir" with a hard end, then "More". With create all four are added
        // and only "Dear" and "Sir" are marked as default text; without it only those two are
        // added. Ruler lines met before the paragraph ends are added unmarked either way.
        if (marking && !(flags & line_flag::ruler)) {
            if (starts_with_point(rec.text)) {
                if (!create) continue;
            } else {
                flags |= line_flag::attribute_m | line_flag::default_text;
                marking = (rec.flags & line_flag::hard_end) == 0;
            }
        } else if (!marking && !create) {
            break;
        }
        if (!append_line(section, rec, flags)) break;
    }
}

// Leaves room to type after the default text: a section ending in it gets two empty lines, and
// with create one that already has a single empty line after it gets the second. A section without
// lines gets one.
void finish_section(int section, bool create) {
    const int last = last_line(section);
    if (last < 0) {
        append_empty_line(section);
    } else if (line_flags(last) & line_flag::default_text) {
        append_empty_line(section);
        append_empty_line(section);
    } else if (create && line_text(last).empty() && line_prev(last) >= 0 &&
               (line_flags(line_prev(last)) & line_flag::default_text)) {
        append_empty_line(section);
    }
}

// Also true for a section without lines. The step limit ends the walk if damaged links form a
// ring.
bool only_empty_or_points(int section) {
    for (int line = section_first_line(section), steps = 0; line >= 0 && steps < pool_lines; line = line_next(line), ++steps)
        if (!line_text(line).empty() && !starts_with_point(line_text(line))) return false;
    return true;
}

std::string defaults_addenda_path() {
    std::string ext = shell::block_string(shell::off::form_ext, 4);
    return addenda_read_path("DEFAULTS." + ext);
}

// Tries expanded memory, then the swap file, then ordinary memory. Must run while the group is
// still in the pool, before it is cleared.
void store_image(int group) {
    image_state& s = images();
    const auto image = pool_image();
    const std::size_t g = static_cast<std::size_t>(group - 1);
    s.stored[g] = true;
    if (addenda_in_ems() && ems_addenda_image(group, image, true)) return;
    if (!s.swap_path.empty()) {
        int handle = -1;
        std::int64_t pos = 0;
        std::size_t written = 0;
        bool ok = host::dos_open(s.swap_path, host::open_mode::read_write, handle) == host::doserr::ok;
        // Group 1 lies at the start of the swap file and group 2 one pool size further on.
        ok = ok && host::dos_seek(handle, static_cast<std::int64_t>(g * pool_bytes), host::seek_from::start, pos) == host::doserr::ok &&
             host::dos_write(handle, image.data(), image.size(), written) == host::doserr::ok && written == image.size();
        if (handle >= 0) host::dos_close(handle);
        if (ok) {
            // The memory copy is looked at first when fetching, so an older one left here would
            // win over the image just written.
            s.memory[g].clear();
            return;
        }
    }
    // Lines are never dropped: without a place on disk the image stays in memory.
    s.memory[g].assign(image.begin(), image.end());
}

// Overwrites the whole pool with the group's stored image, so the resident group must have been
// stored before. An image that cannot be read back ends the program, since its lines exist nowhere
// else.
void fetch_image(int group) {
    image_state& s = images();
    const std::size_t g = static_cast<std::size_t>(group - 1);
    const auto image = pool_image();
    if (!s.memory[g].empty()) {
        std::memcpy(image.data(), s.memory[g].data(), image.size());
        return;
    }
    if (addenda_in_ems() && ems_addenda_image(group, image, false)) return;
    int handle = -1;
    std::int64_t pos = 0;
    std::size_t got = 0;
    bool ok = host::dos_open(s.swap_path, host::open_mode::read, handle) == host::doserr::ok;
    ok = ok && host::dos_seek(handle, static_cast<std::int64_t>(g * pool_bytes), host::seek_from::start, pos) == host::doserr::ok &&
         host::dos_read(handle, image.data(), image.size(), got) == host::doserr::ok && got == image.size();
    if (handle >= 0) host::dos_close(handle);
    if (!ok) {
        // Done before the fatal exit, which does not come back here to clean up.
        delete_swap_files();
        console::fatal_exit(1, "Unable to read AW Swap File.");
    }
}

// Writes the layout the parser reads, 8 bytes more than the text. The length must fit one byte, so
// the text may have at most 248 characters.
void write_record(std::string& out, int prev, int next, std::string_view text, std::uint8_t flags, std::uint8_t spare) {
    std::array<std::uint8_t, 5> head{};
    head[0] = static_cast<std::uint8_t>(text.size() + min_record);
    put_le16(&head[1], prev);
    put_le16(&head[3], next);
    out.append(reinterpret_cast<const char*>(head.data()), head.size());
    out.append(text);
    out.push_back('\0');
    out.push_back(static_cast<char>(flags));
    out.push_back(static_cast<char>(spare));
}

}  // namespace

// A defaults report is looked for in the defaults directory first and falls back to the addenda
// directory. Saving it goes to the defaults directory, so later reads find the saved copy.
std::string addenda_read_path(std::string_view report_name) {
    const std::string file = companion_path(report_name, 'A');
    if (shell::is_defaults_report(report_name)) {
        std::string p = shell::build_path(shell::off::defaults_drive, shell::off::defaults_dir, file);
        if (file_exists(p)) return p;
    }
    return shell::build_path(shell::off::addenda_drive, shell::off::addenda_dir, file);
}

std::string addenda_write_path(std::string_view report_name) {
    const std::string file = companion_path(report_name, 'A');
    return shell::is_defaults_report(report_name)
               ? shell::build_path(shell::off::defaults_drive, shell::off::defaults_dir, file)
               : shell::build_path(shell::off::addenda_drive, shell::off::addenda_dir, file);
}

// Call after the reset, which forgets the swap path. With expanded memory in use no file is made.
void create_addenda_swap_file(std::string_view report_name) {
    if (addenda_in_ems()) return;
    images().swap_path = create_swap_file(report_name, ".A$$", 2 * pool_bytes, "Unable to Create AW Swap File.");
}

// Forgets lines, stored images and section starts together; a start kept from before would point
// into a cleared pool.
void reset_addenda() {
    images() = image_state{};
    clear_pool();
    set_resident_group(0);
    for (int s = 0; s < addendum_section_count; ++s) set_section_first_line(s, -1);
}

// Makes the section's lines reachable by swapping its group into the pool. Call it before touching
// a section's lines; line numbers held from the other group no longer apply afterwards. Group 0
// causes no swap.
void load_group(int section) {
    const int group = section_group(section);
    if (group == 0 || group == resident_group()) return;
    console::scoped_window window(12, 0, 12, 79);
    console::put_text(12, 22, "Loading Addenda - Please Wait...(   )", 9);
    console::print_at(12, 55, 9, "%3d", section + 1);
    // Storing comes before clearing, or edits to the outgoing group would be lost.
    if (resident_group() != 0) store_image(resident_group());
    clear_pool();
    if (images().stored[static_cast<std::size_t>(group - 1)]) fetch_image(group);
    set_resident_group(group);
    for (int s = 0; s < addendum_section_count; ++s)
        if (section_group(s) == group && section_first_line(s) < 0) append_empty_line(s);
}

// Replaces one section, or all of them when the section is negative, from the report's own file or
// the one named. A missing own file is filled from the defaults; a missing named file only with
// create, otherwise the section is left with one empty line.
void load_addenda(bool create, int section, std::string_view other_file) {
    const std::string& name = report().report_name;
    const bool own = other_file.empty();
    const parsed_file file = parse_addenda(own ? addenda_read_path(name) : other_file);
    std::optional<parsed_file> defaults;
    const auto fill = [&](int s) {
        // The defaults are parsed at the first section that needs them and then reused.
        if (!defaults) defaults = parse_addenda(defaults_addenda_path());
        fill_section(*defaults, s, create);
    };
    for (int s = 0; s < addendum_section_count; ++s) {
        if (section >= 0 && s != section) continue;
        load_group(s);
        free_section_lines(s);
        const parsed_section& lines = file.sections[static_cast<std::size_t>(s)];
        if (!file.opened) {
            if (own || create) fill(s);
        } else if (!lines) {
            fill(s);
        } else {
            for (const line_record& rec : *lines)
                if (!append_line(s, rec, rec.flags)) break;
            // Nothing but empty lines and lines beginning with "." counts as not filled in, so the
            // defaults take their place. A defaults report keeps such sections as they are.
            if (!shell::is_defaults_report(name) && only_empty_or_points(s)) {
                free_section_lines(s);
                fill(s);
            }
        }
        finish_section(s, create);
    }
}

// Discards the section's lines whatever they hold. In a defaults report nothing is copied and one
// empty line remains.
void fill_from_defaults(int section, bool create) {
    if (section < 0 || section >= addendum_section_count) return;
    load_group(section);
    free_section_lines(section);
    if (!shell::is_defaults_report(report().report_name)) fill_section(parse_addenda(defaults_addenda_path()), section, create);
    finish_section(section, create);
}

// Writes the sections in order, swapping groups as it goes, so another group may be resident on
// return. Gives a DOS error code.
int save_addenda() {
    console::put_text(24, 0, std::string(22, ' '), 11);
    console::put_text(24, 1, "Saving...(   )", 5);
    std::string out(1, static_cast<char>(addenda_version));
    bool any_text = false;
    for (int s = 0; s < addendum_section_count; ++s) {
        console::print_at(24, 11, 5, "%3d", s + 1);
        load_group(s);
        int line = section_first_line(s);
        // Keeps the section's place in the file; without this record the following sections would
        // be read one place too early.
        if (line < 0) write_record(out, -1, -1, "", 0, 0);
        for (int steps = 0; line >= 0 && steps < pool_lines; ++steps) {
            std::uint8_t flags = line_flags(line);
            // Cleared only in the byte written; the line in the pool keeps its flag.
            if (line == section_first_line(s)) flags &= static_cast<std::uint8_t>(~line_flag::writer);
            // A damaged chain still ends its section in the file.
            const int next = steps + 1 < pool_lines ? line_next(line) : -1;
            write_record(out, line_prev(line), next, line_text(line), flags, line_spare(line));
            any_text |= !line_text(line).empty();
            line = next;
        }
    }
    const std::string path = addenda_write_path(report().report_name);
    // Addenda without any text are kept as no file at all, and the next load then fills the
    // sections from the defaults. Having no file to delete counts as success.
    if (!any_text) return file_exists(path) ? host::dos_delete(path) : host::doserr::ok;
    return host::replace_file(path, out);
}

}  // namespace form
