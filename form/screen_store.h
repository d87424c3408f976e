// form/screen_store: where field values wait while their screen is not loaded (swap file, expanded memory or plain memory), and the screen cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/model.h"

namespace form {

// Loaded value buffers count against this many bytes; ERC_VALUE_BUDGET sets
// it at init_screen_store. An allocation over it fails as a refused heap
// allocation would, and make_room unloads screens.
constexpr std::size_t default_value_budget = std::size_t{1} << 20;
void set_value_budget(std::size_t bytes);
std::size_t value_budget();
std::size_t value_bytes_in_use();

// Start-up: every screen out of expanded memory, then expanded memory for
// the screens (and the addendum lines) when the manager has the pages. Until
// create_screen_swap_file runs, screens not in expanded memory wait in plain
// memory (tests and tools that never open a report file).
void init_screen_store();
bool screens_in_ems();

// "%s.S$$" in TEMP, else in the report's directory after the free-space
// check; ends the program (255) when neither works. Nothing to do when the
// screens are in expanded memory.
void create_screen_swap_file(std::string_view report_name);

// The placement rule shared by both swap files: TEMP when a file of `size`
// zero bytes can be made there, else the report's directory. Returns the
// DOS path; ends the program with exit 255 and `fail_message` (or the
// disk-space message) when the report's directory fails too.
std::string create_swap_file(std::string_view report_name, std::string_view suffix, std::uint64_t size,
                             std::string_view fail_message);
// The screen swap file in use, "" while values wait in memory.
const std::string& screen_swap_path();
// Deletes every swap file this run created.
void delete_swap_files();

// Bytes the report, its addenda and both swap files may need on the report's drive.
std::uint64_t room_needed();

// Loads one screen: false when the value buffers do not fit (nothing is
// then allocated). Ends the program when the swap file cannot be opened.
bool read_screen(int screen);
// Writes the values back and frees the buffers; false when they could not
// be written (the screen stays loaded).
bool unload_screen(int screen);
void unload_all();

// Loads every screen whose number + 1 is in the list (a 0 ends it), making
// room as needed behind the "Loading Screen" window.
void load_screen_list(std::span<const int> list);

// Unloads one loaded screen that is neither `screen` (-1: none) nor in the
// keep list (numbers + 1), searching round robin from the last victim.
// When nothing can be unloaded the program ends with "Unable to Unload Screen".
void make_room(std::span<const int> keep, int screen);

// Memory a page needs beside its values, counted in the same budget.
class page_block {
public:
    page_block() = default;
    page_block(std::unique_ptr<char[]> data, std::size_t size);
    page_block(page_block&& other) noexcept;
    page_block& operator=(page_block&& other) noexcept;
    ~page_block();
    char* data() const { return data_.get(); }
    std::size_t size() const { return size_; }

private:
    void release();
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};
// Unloads screens outside the keep list and `screen` until the block fits.
page_block alloc_for_page(std::size_t size, std::span<const int> keep, int screen);

// Every value empty, type-6 fields a formatted zero.
void clear_screen_values(int screen);
// The same for every screen, counting them on row 12 (a new report).
void clear_all_screens();

// Exact size of the report file the current values make.
std::size_t report_size();

// A value cut to its field: numeric types (5, 6, 9) drop leading blanks
// instead when that makes them fit, else become `length` asterisks.
std::string fit_value(std::string_view value, const field_record& f);

// The stored values of a screen that is not loaded (or the buffers of one
// that is). False when the swap file cannot be opened.
bool fetch_screen_values(int screen, std::vector<std::string>& values);
// Stores the values (each already fitted) into the screen's slot, or its
// buffers when loaded.
bool store_screen_values(int screen, const std::vector<std::string>& values);

// Expanded memory for the two addendum pool images (two pages each), when
// init_screen_store got it. Copies a 32,768-byte image in or out.
bool addenda_in_ems();
bool ems_addenda_image(int group, std::span<std::uint8_t> image, bool store);

}  // namespace form
