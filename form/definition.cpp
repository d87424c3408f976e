// form/definition: reads the form definition file into the custom page's 20 slots.
#include "form/definition.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/numbers.h"
#include "console/text.h"
#include "form/screens.h"
#include "host/dosfile.h"

namespace form {

namespace {

constexpr std::size_t slot_count = 20;
constexpr std::size_t line_max = 79;     // the reader's line buffer; a longer line is cut
constexpr std::size_t prompt_max = 25;

// The prompts live as long as the program, as the field records point at them.
std::array<std::array<char, prompt_max + 1>, slot_count> slot_prompts{};

// The slots as compiled, taken before the first definition changes them.
const std::array<field_record, slot_count>& compiled_slots() {
    static const std::array<field_record, slot_count> slots = [] {
        std::array<field_record, slot_count> copy{};
        const auto fields = screen_fields(custom_screen);
        std::copy_n(fields.begin(), std::min(fields.size(), copy.size()), copy.begin());
        return copy;
    }();
    return slots;
}

void reset_slot(field_record& f, const field_record& compiled) {
    char* const value = f.value;
    f = compiled;
    f.value = value;
}

void set_type(field_record& f, int type) { f.type = static_cast<std::uint8_t>((f.type & 0xF0) | type); }

int keyword_type(std::string keyword) {
    console::to_upper(keyword);
    if (keyword == "HOT_BOX") return ftype::check;
    if (keyword == "NUMBER") return ftype::number;
    if (keyword == "RIGHTTEXT") return ftype::rtext;
    return ftype::text;
}

// The text up to the next "," (or the end); `rest` moves past it and its comma.
// Returns false when no comma followed.
bool next_item(std::string_view& rest, std::string_view& item) {
    const auto comma = rest.find(',');
    item = rest.substr(0, comma);
    if (comma == std::string_view::npos) {
        rest = {};
        return false;
    }
    rest.remove_prefix(comma + 1);
    return true;
}

void apply_line(field_record& f, std::size_t slot, std::string line) {
    console::trim_right(line);
    if (line.empty() || line[0] != '"') return;  // the slot stays hidden

    std::string_view rest = std::string_view(line).substr(1);
    const auto quote = rest.find('"');
    const std::string_view prompt = rest.substr(0, std::min(quote, prompt_max));
    auto& buffer = slot_prompts[slot];
    std::fill(buffer.begin(), buffer.end(), '\0');
    std::copy(prompt.begin(), prompt.end(), buffer.begin());
    f.prompt = buffer.data();

    set_type(f, ftype::text);
    if (quote == std::string_view::npos || quote + 1 >= rest.size() || rest[quote + 1] != ',') return;
    rest.remove_prefix(quote + 2);

    std::string_view item;
    const bool more = next_item(rest, item);
    // Only a shorter length replaces the slot's 50; one of 0 or below would
    // leave a field nobody can type into, so it keeps 50 too.
    const double length = console::parse_number(item);
    if (length >= 1 && length < f.length) f.length = static_cast<std::uint16_t>(length);
    if (!more) return;

    const bool decimals_follow = next_item(rest, item);
    set_type(f, keyword_type(std::string(item)));
    if (!decimals_follow) return;

    const double places = console::parse_number(rest);
    if (places >= 1 && places < 4) f.colour = static_cast<std::uint8_t>((f.colour & 0x0F) | (static_cast<int>(places) << 4));
}

}  // namespace

void apply_form_definition(std::string_view text) {
    auto slots = screen_fields(custom_screen);
    const auto& compiled = compiled_slots();
    for (std::size_t i = 0; i < slots.size() && i < slot_count; ++i) reset_slot(slots[i], compiled[i]);

    // Ctrl-Z ends a DOS text file.
    text = text.substr(0, text.find('\x1A'));
    for (std::size_t slot = 0; slot < slots.size() && slot < slot_count && !text.empty(); ++slot) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        apply_line(slots[slot], slot, std::string(line.substr(0, line_max)));
    }
}

void load_form_definition() {
    ensure_screen_loaded(custom_screen);
    for (std::string_view name : definition_file_names) {
        std::string text;
        const int error = host::read_whole_file(name, text);
        if (error == host::doserr::file_not_found) continue;
        if (error == host::doserr::ok) apply_form_definition(text);
        return;
    }
}

}  // namespace form
