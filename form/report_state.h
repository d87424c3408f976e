// form/report_state: the program-wide state of the open report that the report file carries and formfill navigates by.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace form {

// Header bytes 108-126 belong to other programs: read, kept and written back untouched.
constexpr std::size_t carried_offset = 108;
constexpr std::size_t carried_size = 19;

struct report_state {
    // The first command-line argument unchanged, and where that report lives.
    std::string report_name;
    std::string report_path;

    // Number of the document last inserted into each document slot 1-5 (index 0-4).
    std::array<std::int16_t, 5> document_numbers{};

    // The position written to and taken from the header. formfill sets it
    // before every save: the current section, and the screen letter and page
    // within the screen when the user is in the section he entered last
    // (letter 0 and page 0 otherwise). open_report sets it from a sound header.
    int saved_section = 0;
    char saved_letter = 0;
    int saved_page = 0;
    int start_field = 0;

    // resume: navigation starts at the saved page and field.
    // menu_first: the first pass of the main loop opens the section menu; set
    // when a header was read but gave no usable position (also on a checksum
    // mismatch).
    bool resume = false;
    bool menu_first = false;

    std::array<std::uint8_t, carried_size> carried{};
};

report_state& report();

}  // namespace form
