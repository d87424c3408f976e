// form/screen_store: the screen cache over the swap file, expanded memory or plain memory, with round-robin eviction under the value budget.
#include "form/screen_store.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "console/fatal.h"
#include "console/numbers.h"
#include "console/screen.h"
#include "console/text.h"
#include "console/window.h"
#include "form/bytes.h"
#include "form/file_util.h"
#include "form/screens.h"
#include "host/dosfile.h"
#include "host/ems.h"
#include "host/terminal.h"
#include "shell/paths.h"

namespace form {

namespace {

// Keeps every screen's field values either in a loaded heap block that the field records point
// into, or in the screen's slot in one backing: plain memory, the swap file or expanded memory.
// read_screen copies a slot into a block and unload_screen copies it back. Blocks and page_blocks
// are charged to one shared byte count; when it would pass the budget, callers run make_room,
// which unloads other screens in turn. init_screen_store must run first and picks expanded memory
// if it can; otherwise create_screen_swap_file later moves the values from plain memory to disk.
// Failures that would lose values delete the swap files and end the program.
enum class backing { memory, swap_file, ems };

// One instance serves the whole program. in_use counts screen blocks and page_blocks together, and
// victim is the 0-based screen where the next eviction search starts. screen_pages_mapped tells
// whether the page frame currently shows the screen area or may show an addendum image.
struct store_state {
    backing where = backing::memory;
    std::size_t budget = default_value_budget;
    std::size_t in_use = 0;
    int victim = 0;
    std::string swap_path;
    std::vector<std::string> created;  // swap files to delete on the way out
    std::vector<std::vector<std::string>> memory_slots;
    std::array<std::unique_ptr<char[]>, 64> blocks;  // value buffers of loaded screens
    int ems_handle = -1;
    int addenda_handle = -1;
    bool screen_pages_mapped = false;
};

store_state& st() {
    static store_state s;
    return s;
}

constexpr std::size_t swap_chunk = 4096;
constexpr std::size_t ems_window = 0x10000;
// Exclusive end for the last screen's values, so the final byte of the 64 KB window is never
// written.
constexpr std::uint16_t ems_area_end = 0xFFFF;

// Each field takes its full length plus a terminator, whatever it holds now: lengths 10 and 5 need
// 11 + 6 = 17 bytes. unload_screen subtracts this same sum, so field lengths must not change while
// a screen is loaded.
std::size_t buffer_bytes(int screen) {
    std::size_t n = 0;
    for (const field_record& f : screen_fields(screen)) n += std::size_t{f.length} + 1;
    return n;
}

// Like buffer_bytes with a two-byte count in front of each value: lengths 10 and 5 take 13 + 8 =
// 21 bytes. The fixed size lets a slot be rewritten in place.
std::size_t slot_size(int screen) {
    std::size_t n = 0;
    for (const field_record& f : screen_fields(screen)) n += 2 + std::size_t{f.length} + 1;
    return n;
}

std::size_t ems_slot_size(int screen) { return buffer_bytes(screen) + 10; }

std::uint64_t total_slot_size() {
    std::uint64_t n = 0;
    for (int i = 0; i < screen_count(); ++i) n += slot_size(i);
    return n;
}

bool numeric_type(int type) {
    return type == ftype::number || type == ftype::computed_number || type == ftype::adjust;
}

std::string base_name(std::string_view report_name) {
    std::string base(report_name);
    console::cut_extension(base);
    return base;
}

// The list holds screen numbers from 1 and ends at a 0 or at the end of the span, while screen
// counts from 0: screen 4 matches an entry of 5.
bool in_keep(std::span<const int> keep, int screen) {
    for (int n : keep) {
        if (n == 0) break;
        if (n == screen + 1) return true;
    }
    return false;
}

// Maps the four pages of the screen area to the page frame again after the
// addendum images used it.
std::uint8_t* screen_window() {
    store_state& s = st();
    // The flag is set only after every page is mapped, so a mapping that fails halfway is repeated
    // from page 0 on the next call.
    if (!s.screen_pages_mapped) {
        for (int p = 0; p < host::ems_physical_pages; ++p)
            if (host::ems_map(s.ems_handle, static_cast<unsigned>(p), p) != host::ems_error::ok) return nullptr;
        s.screen_pages_mapped = true;
    }
    std::uint8_t* frame = nullptr;
    return host::ems_page_frame(frame) == host::ems_error::ok ? frame : nullptr;
}

// Areas lie in screen order, so the next screen's address is where this one must stop.
std::size_t ems_area_end_of(int screen) {
    const int next = screen + 1;
    return next < screen_count() && screen_at(next).ems_handle >= 0 ? screen_at(next).ems_address : ems_area_end;
}

// Values are packed one after another with only a zero byte between them, so they can be found
// only by walking from the first. When the area ends early, the remaining values come out empty.
bool ems_fetch(int screen, std::vector<std::string>& values) {
    const std::uint8_t* window = screen_window();
    if (!window) return false;
    std::size_t at = screen_at(screen).ems_address;
    const std::size_t end = ems_area_end_of(screen);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string& v = values[i];
        v.clear();
        while (at < end && window[at]) v.push_back(static_cast<char>(window[at++]));
        if (at < end) ++at;
    }
    return true;
}

bool ems_store(int screen, const std::vector<std::string>& values) {
    std::uint8_t* window = screen_window();
    if (!window) return false;
    std::size_t at = screen_at(screen).ems_address;
    const std::size_t end = ems_area_end_of(screen);
    for (const std::string& v : values) {
        // The index runs up to and including v.size() so that the terminator is written too. The
        // bound keeps a long value out of the next screen's area.
        for (std::size_t i = 0; i <= v.size() && at < end; ++i) window[at++] = i < v.size() ? static_cast<std::uint8_t>(v[i]) : 0;
        if (at >= end) break;
    }
    return true;
}

bool swap_fetch(int screen, std::vector<std::string>& values) {
    int handle = -1;
    if (host::dos_open(st().swap_path, host::open_mode::read, handle) != host::doserr::ok) return false;
    // Starting from zeros means that a short read leaves counts of 0 in the rest of the slot,
    // which decode as empty values.
    std::vector<std::uint8_t> slot(slot_size(screen), 0);
    std::int64_t pos = 0;
    std::size_t got = 0;
    bool ok = host::dos_seek(handle, screen_at(screen).swap_position, host::seek_from::start, pos) == host::doserr::ok &&
              host::dos_read(handle, slot.data(), slot.size(), got) == host::doserr::ok;
    host::dos_close(handle);
    if (!ok) return false;
    const auto fields = screen_fields(screen);
    std::size_t at = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t room = std::size_t{fields[i].length} + 1;
        // The stored count is capped at the field's room, so a wrong count cannot pull in bytes of
        // the next field; strnlen then ends the value at its terminator.
        const std::size_t n = std::min<std::size_t>(get_le16(&slot[at]), room);
        const char* text = reinterpret_cast<const char*>(&slot[at + 2]);
        values[i].assign(text, n ? strnlen(text, n) : 0);
        at += 2 + room;
    }
    return true;
}

// Writes the whole slot in one piece. The count includes the terminator: "ABC" in a field of
// length 10 is stored as count 4, the three letters and zeros, 13 bytes in all.
bool swap_store(int screen, const std::vector<std::string>& values) {
    const auto fields = screen_fields(screen);
    std::vector<std::uint8_t> slot(slot_size(screen), 0);
    std::size_t at = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t room = std::size_t{fields[i].length} + 1;
        const std::size_t n = std::min(values[i].size(), room - 1);
        put_le16(&slot[at], static_cast<int>(n + 1));
        std::memcpy(&slot[at + 2], values[i].data(), n);
        at += 2 + room;
    }
    int handle = -1;
    if (host::dos_open(st().swap_path, host::open_mode::read_write, handle) != host::doserr::ok) return false;
    std::int64_t pos = 0;
    std::size_t written = 0;
    bool ok = host::dos_seek(handle, screen_at(screen).swap_position, host::seek_from::start, pos) == host::doserr::ok &&
              host::dos_write(handle, slot.data(), slot.size(), written) == host::doserr::ok && written == slot.size();
    host::dos_close(handle);
    return ok;
}

// Resetting the handle in each screen record matters as well, because ems_area_end_of reads it to
// decide whether the next screen has an address.
void release_ems() {
    store_state& s = st();
    if (s.ems_handle >= 0) host::ems_deallocate(s.ems_handle);
    if (s.addenda_handle >= 0) host::ems_deallocate(s.addenda_handle);
    s.ems_handle = s.addenda_handle = -1;
    for (int i = 0; i < screen_count(); ++i) screen_at(i).ems_handle = -1;
}

// Four pages per group under one handle; every screen of this form is in group 1.
bool try_ems() {
    store_state& s = st();
    if (!host::ems_present()) return false;
    unsigned free_pages = 0, total = 0;
    if (host::ems_page_counts(free_pages, total) != host::ems_error::ok) return false;
    if (free_pages < host::ems_physical_pages) return false;
    int handle = -1;
    if (host::ems_allocate(host::ems_physical_pages, handle) != host::ems_error::ok) return false;
    s.ems_handle = handle;
    // A new handle has never been in the page frame, so screen_window must map it whatever the
    // flag said before.
    s.screen_pages_mapped = false;
    std::uint8_t* window = screen_window();
    if (!window) {
        release_ems();
        return false;
    }
    // All zeros read back as an empty value for each field.
    std::memset(window, 0, ems_window);
    std::size_t address = 0;
    for (int i = 0; i < screen_count(); ++i) {
        screen_record& r = screen_at(i);
        r.ems_group = 1;
        r.ems_handle = handle;
        r.ems_address = static_cast<std::uint16_t>(address);
        address += ems_slot_size(i);
    }
    // The addendum images take two pages per group; without them the lines use their swap file.
    if (free_pages >= 2u * host::ems_physical_pages) {
        // free_pages was read before the screens took their four pages, so eight are needed for
        // both. A failure here leaves addenda_handle at -1 and the screens still use expanded
        // memory.
        int lines = -1;
        if (host::ems_allocate(host::ems_physical_pages, lines) == host::ems_error::ok) s.addenda_handle = lines;
    }
    return true;
}

void print_diagnostics(int screen, std::span<const int> keep) {
    std::string text = "\nload_table[]=" + std::to_string(screen + 1) + ", needed_list[]=0, needed_list=";
    for (int n : keep) {
        if (n == 0) break;
        text += std::to_string(n) + ",";
    }
    // The heap figures of the PC become the budget: used, left, and no stack figure.
    const store_state& s = st();
    // The comparison guards the unsigned subtraction: set_value_budget may have put the budget
    // below what is already in use.
    text += "\nHeap: sbrk(0)=" + std::to_string(s.in_use) + " _memavl()=" +
            std::to_string(s.budget > s.in_use ? s.budget - s.in_use : 0) + " stackavail()=0";
    host::tty_write(text);
}

// The files are deleted first because fatal_exit does not return.
[[noreturn]] void stop_with_swap_files_gone(int code, std::string_view message) {
    delete_swap_files();
    console::fatal_exit(code, std::string(message));
}

}  // namespace

// Unloads nothing by itself; a lower budget is felt at the next read_screen or alloc_for_page.
void set_value_budget(std::size_t bytes) { st().budget = bytes; }
std::size_t value_budget() { return st().budget; }
std::size_t value_bytes_in_use() { return st().in_use; }

void init_screen_store() {
    store_state& s = st();
    // Loaded screens must be written back while their old backing still exists, so this precedes
    // release_ems and the change of backing.
    unload_all();
    release_ems();
    s.where = backing::memory;
    s.swap_path.clear();
    s.victim = 0;
    s.memory_slots.assign(static_cast<std::size_t>(screen_count()), {});
    for (int i = 0; i < screen_count(); ++i)
        s.memory_slots[static_cast<std::size_t>(i)].assign(screen_fields(i).size(), std::string());
    s.budget = default_value_budget;
    if (const char* b = std::getenv("ERC_VALUE_BUDGET"); b && *b) {
        char* end = nullptr;
        const unsigned long long v = std::strtoull(b, &end, 10);
        // The whole text must be a decimal number: "4096" sets the budget, "4096k" leaves the
        // default.
        if (end && *end == '\0') s.budget = static_cast<std::size_t>(v);
    }
    if (try_ems()) s.where = backing::ems;
}

bool screens_in_ems() { return st().where == backing::ems; }

// An upper bound, since each value counts at full field length; report_size gives the real figure.
// The parts that do not depend on the screens come to 129 + 66,121 + 65,536 = 131,786 bytes.
std::uint64_t room_needed() {
    std::uint64_t report = 129;
    for (int i = 0; i < screen_count(); ++i) report += buffer_bytes(i);
    // Every line of both pool images as its longest record, and the version byte.
    const std::uint64_t addenda = 1 + 2 * 380 * 87;
    return report + addenda + total_slot_size() + 2 * 32768;
}

std::string create_swap_file(std::string_view report_name, std::string_view suffix, std::uint64_t size,
                             std::string_view fail_message) {
    const std::string file = base_name(report_name) + std::string(suffix);
    // Writes the full size now, so a lack of space shows here and not at a later store. A size of
    // 10,000 goes out as 4096, 4096 and 1808 bytes. A failed write or close removes the partial
    // file, so the next directory can be tried.
    const auto make = [&](const std::string& path) {
        int handle = -1;
        if (host::dos_create(path, 0, handle) != host::doserr::ok) return false;
        static const std::array<std::uint8_t, swap_chunk> zeros{};
        bool ok = true;
        for (std::uint64_t left = size; ok && left > 0;) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, swap_chunk));
            std::size_t written = 0;
            ok = host::dos_write(handle, zeros.data(), n, written) == host::doserr::ok && written == n;
            left -= n;
        }
        if (host::dos_close(handle) != host::doserr::ok) ok = false;
        if (!ok) host::dos_delete(path);
        return ok;
    };
    std::string temp;
    if (host::dos_getenv("TEMP", temp) && !temp.empty()) {
        if (temp.back() != '\\' && temp.back() != '/') temp += '\\';
        if (make(temp + file)) {
            st().created.push_back(temp + file);
            return temp + file;
        }
    }
    const std::string dir = directory_of(shell::report_path(report_name));
    std::uint64_t free_bytes = 0;
    // If the free space cannot be determined, the check is skipped and the creation itself
    // decides. The TEMP attempt above is made without this check.
    if (free_bytes_for(dir + file, free_bytes) && free_bytes < room_needed())
        stop_with_swap_files_gone(255, "Insufficient Disk Space for Data and Temporary Files.");
    if (!make(dir + file)) stop_with_swap_files_gone(255, fail_message);
    st().created.push_back(dir + file);
    return dir + file;
}

void create_screen_swap_file(std::string_view report_name) {
    store_state& s = st();
    if (s.where == backing::ems) return;
    std::uint32_t position = 0;
    for (int i = 0; i < screen_count(); ++i) {
        // Each slot starts where the previous one ends, in screen order; swap_fetch and swap_store
        // seek to this position.
        screen_at(i).swap_position = position;
        position += static_cast<std::uint32_t>(slot_size(i));
    }
    // The slots start as the values held so far, so a swap file made after
    // values were set (the custom page's definition) keeps them.
    std::vector<std::vector<std::string>> held = s.memory_slots;
    held.resize(static_cast<std::size_t>(screen_count()));
    // swap_path must be set before the loop below, because swap_store opens the file through it.
    s.swap_path = create_swap_file(report_name, ".S$$", total_slot_size(), "Unable to Create Report Swap File.");
    s.where = backing::swap_file;
    for (int i = 0; i < screen_count(); ++i) {
        const auto& v = held[static_cast<std::size_t>(i)];
        // Screens whose values are all empty need no write: the new file is zeros, which already
        // decode as empty. Values of loaded screens reach the file when they are unloaded.
        if (std::any_of(v.begin(), v.end(), [](const std::string& x) { return !x.empty(); }) && !swap_store(i, v))
            stop_with_swap_files_gone(255, "Unable to Create Report Swap File.");
    }
    s.memory_slots.clear();
}

const std::string& screen_swap_path() { return st().swap_path; }

// Emptying the list makes a second call harmless. The backing and swap_path stay as they were, so
// values in the swap file can no longer be fetched afterwards.
void delete_swap_files() {
    store_state& s = st();
    for (const std::string& path : s.created) host::dos_delete(path);
    s.created.clear();
}

std::string fit_value(std::string_view value, const field_record& f) {
    if (value.size() <= f.length) return std::string(value);
    // With length 5, a numeric "   12345" becomes "12345" and "1234567" becomes "*****", since a
    // number cut short would read as a different number. A text field keeps "12345" of "1234567".
    if (numeric_type(field_type(f))) {
        // For an all-blank value the search finds nothing, and the min turns that into an empty
        // result instead of an out-of-range substr.
        const std::string_view trimmed = value.substr(std::min(value.find_first_not_of(' '), value.size()));
        if (trimmed.size() <= f.length) return std::string(trimmed);
        return std::string(f.length, '*');
    }
    return std::string(value.substr(0, f.length));
}

bool fetch_screen_values(int screen, std::vector<std::string>& values) {
    const auto fields = screen_fields(screen);
    values.assign(fields.size(), std::string());
    // While a screen is loaded its buffers hold the current values and the slot may be stale, so
    // the backing is not consulted.
    if (screen_at(screen).loaded) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].value) values[i] = fields[i].value;
        return true;
    }
    store_state& s = st();
    switch (s.where) {
        case backing::memory:
            if (static_cast<std::size_t>(screen) < s.memory_slots.size())
                values = s.memory_slots[static_cast<std::size_t>(screen)];
            // An absent or unsized slot still yields one empty string per field, which callers
            // index by field.
            values.resize(fields.size());
            return true;
        case backing::swap_file: return swap_fetch(screen, values);
        case backing::ems: return ems_fetch(screen, values);
    }
    return false;
}

bool store_screen_values(int screen, const std::vector<std::string>& values) {
    const auto fields = screen_fields(screen);
    if (values.size() != fields.size()) return false;
    // Only the buffers change here; the backing receives the values when unload_screen runs.
    if (screen_at(screen).loaded) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].value) {
                // The buffer has length + 1 bytes, so capping at length leaves room for the
                // terminator.
                const std::size_t n = std::min(values[i].size(), std::size_t{fields[i].length});
                std::memcpy(fields[i].value, values[i].data(), n);
                fields[i].value[n] = '\0';
            }
        return true;
    }
    store_state& s = st();
    switch (s.where) {
        case backing::memory:
            if (s.memory_slots.size() != static_cast<std::size_t>(screen_count())) s.memory_slots.resize(static_cast<std::size_t>(screen_count()));
            s.memory_slots[static_cast<std::size_t>(screen)] = values;
            return true;
        case backing::swap_file: return swap_store(screen, values);
        case backing::ems: return ems_store(screen, values);
    }
    return false;
}

bool read_screen(int screen) {
    screen_record& r = screen_at(screen);
    if (r.loaded) return true;
    store_state& s = st();
    const std::size_t bytes = buffer_bytes(screen);
    // Checked before anything is fetched or allocated, so a refusal changes nothing. An exact fit
    // passes: with 900 of 1000 bytes in use, 100 more are accepted and 101 refused.
    if (s.in_use + bytes > s.budget) return false;
    std::vector<std::string> values;
    if (!fetch_screen_values(screen, values))
        stop_with_swap_files_gone(1, "Unable to read_screen: " + s.swap_path);
    // One block serves the whole screen, and each field's value pointer is set to its own stretch
    // of length + 1 bytes. The pointers hold until unload_screen clears them.
    auto block = std::make_unique<char[]>(bytes);
    char* at = block.get();
    for (std::size_t i = 0; i < r.fields.size(); ++i) {
        field_record& f = r.fields[i];
        // Fitting guarantees at most length characters, which the copy and its terminator rely on.
        const std::string v = fit_value(values[i], f);
        std::memcpy(at, v.data(), v.size());
        at[v.size()] = '\0';
        f.value = at;
        at += std::size_t{f.length} + 1;
    }
    s.blocks.at(static_cast<std::size_t>(screen)) = std::move(block);
    s.in_use += bytes;
    r.loaded = true;
    return true;
}

bool unload_screen(int screen) {
    screen_record& r = screen_at(screen);
    if (!r.loaded) return true;
    std::vector<std::string> values;
    fetch_screen_values(screen, values);
    // The flag steers both helpers: while set, the fetch above read the buffers; once cleared, the
    // store below writes to the backing. On failure it is set again and the buffers are untouched.
    r.loaded = false;
    if (!store_screen_values(screen, values)) {
        r.loaded = true;
        return false;
    }
    for (field_record& f : r.fields) f.value = nullptr;
    store_state& s = st();
    // A screen loaded outside the store has no block of ours and costs no budget.
    if (auto& block = s.blocks.at(static_cast<std::size_t>(screen))) {
        block.reset();
        s.in_use -= buffer_bytes(screen);
    }
    return true;
}

void unload_all() {
    for (int i = 0; i < screen_count(); ++i) unload_screen(i);
}

void make_room(std::span<const int> keep, int screen) {
    store_state& s = st();
    const int n = screen_count();
    for (int i = 0; i < n; ++i) {
        // With 59 screens and victim 57 the order is 57, 58, 0, 1 and so on, so evictions spread
        // over the table. A screen whose write fails stays loaded and the search moves on.
        const int v = (s.victim + i) % n;
        if (screen_at(v).loaded && v != screen && !in_keep(keep, v) && unload_screen(v)) {
            s.victim = v;
            return;
        }
    }
    // Unloading the keep list would pull values from under the page that is
    // being drawn, so nothing is left to try.
    print_diagnostics(screen, keep);
    stop_with_swap_files_gone(1, "Unable to Unload Screen");
}

void load_screen_list(std::span<const int> list) {
    bool window = false;
    for (int number : list) {
        if (number == 0) break;
        if (number < 1 || number > screen_count() || screen_at(number - 1).loaded) continue;
        // The window opens only when a screen really has to be loaded, so a list of loaded screens
        // draws nothing.
        if (!window) {
            console::open_window(12, 12, 12, 79);
            console::put_text(12, 22, "Loading Screen - Please Wait...(   )", 9);
            window = true;
        }
        // The opening parenthesis of the text lands in column 53, so the three digits fill columns
        // 54 to 56. The loop below frees one screen per refusal and protects the whole list, so a
        // list too big for the budget ends the program in make_room.
        console::print_at(12, 54, 9, "%3d", number);
        while (!read_screen(number - 1)) make_room(list, -1);
    }
    if (window) console::close_window(12, 12, 12, 79);
}

// Charges the size without checking the budget; alloc_for_page makes room beforehand.
page_block::page_block(std::unique_ptr<char[]> data, std::size_t size) : data_(std::move(data)), size_(size) {
    st().in_use += size_;
}
// The moved-from block keeps a null pointer, so its release subtracts nothing and the bytes stay
// charged once.
page_block::page_block(page_block&& other) noexcept : data_(std::move(other.data_)), size_(other.size_) { other.size_ = 0; }
page_block& page_block::operator=(page_block&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::move(other.data_);
        size_ = other.size_;
        other.size_ = 0;
    }
    return *this;
}
page_block::~page_block() { release(); }
// A non-null pointer marks a block whose size is still charged, so calling this twice is harmless.
void page_block::release() {
    if (data_) st().in_use -= size_;
    data_.reset();
    size_ = 0;
}

page_block alloc_for_page(std::size_t size, std::span<const int> keep, int screen) {
    while (st().in_use + size > st().budget) make_room(keep, screen);
    // A size of 0 still gets one byte, so data() is not null, but nothing is charged for it.
    return page_block(std::make_unique<char[]>(size ? size : 1), size);
}

// Goes through store_screen_values, so it works on loaded and unloaded screens alike and loads
// nothing.
void clear_screen_values(int screen) {
    const auto fields = screen_fields(screen);
    std::vector<std::string> values(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (field_type(fields[i]) == ftype::computed_number)
            values[i] = fit_value(console::format_number(0.0, fields[i].length, fields[i].colour, fields[i].type), fields[i]);
    if (!store_screen_values(screen, values)) stop_with_swap_files_gone(1, "Unable to Write Screen File\n");
}

void clear_all_screens() {
    for (int i = 0; i < screen_count(); ++i) {
        console::print_at(12, 54, 9, "%3d", i + 1);
        clear_screen_values(i);
    }
}

// Each value counts its length plus one byte, so an empty one still adds 1. Values are fetched
// without loading their screens, which leaves the budget and the cache alone.
std::size_t report_size() {
    std::size_t total = 129;
    std::vector<std::string> values;
    for (int i = 0; i < screen_count(); ++i) {
        if (!fetch_screen_values(i, values)) stop_with_swap_files_gone(1, "Unable to read_screen: " + st().swap_path);
        for (const std::string& v : values) total += v.size() + 1;
    }
    return total;
}

bool addenda_in_ems() { return st().addenda_handle >= 0; }

bool ems_addenda_image(int group, std::span<std::uint8_t> image, bool store) {
    store_state& s = st();
    if (s.addenda_handle < 0 || (group != 1 && group != 2) || image.size() != 2 * host::ems_page_bytes) return false;
    // Group 1 uses logical pages 0 and 1, group 2 pages 2 and 3; both appear in the first two
    // pages of the frame.
    const unsigned first = static_cast<unsigned>(2 * (group - 1));
    // Cleared before mapping, so that even a half-failed attempt makes screen_window map the
    // screen pages again.
    s.screen_pages_mapped = false;
    if (host::ems_map(s.addenda_handle, first, 0) != host::ems_error::ok ||
        host::ems_map(s.addenda_handle, first + 1, 1) != host::ems_error::ok)
        return false;
    std::uint8_t* frame = nullptr;
    if (host::ems_page_frame(frame) != host::ems_error::ok) return false;
    if (store)
        std::memcpy(frame, image.data(), image.size());
    else
        std::memcpy(image.data(), frame, image.size());
    return true;
}

}  // namespace form
