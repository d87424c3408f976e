// tshell/config: tshell.ini read into the settings tshell hands on (drive map, devices, DOS environment, shell block).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tshell {

// A directory pair as the shell block holds it: "C:" and "\DATA\", or "0:" twice.
struct dir_pair {
    std::string drive, dir;
};

struct zero_text {
    std::string screen, printed;
};

// The misc data section the print program checks.
struct misc_data {
    std::string marker = ":TAVO: tshell";
    unsigned size = 212;
    std::uint8_t first_byte = 0;
    std::string end_marker = ":END:";
};

struct config {
    std::vector<std::pair<char, std::string>> drives;          // letter, absolute host directory
    std::vector<std::pair<std::string, std::string>> devices;  // DEVICE, host file or |command
    std::vector<std::pair<std::string, std::string>> environment;  // DOS NAME, value
    std::vector<dir_pair> directories;                             // in directory_keys() order
    std::string entry_prog = "FORMFILL", print_prog = "PRTFORM";
    bool use_preface = false;
    std::string form_ext = "ERC";
    std::array<std::uint8_t, 16> colours{};
    std::vector<std::pair<char, std::string>> quick_texts;  // at most 12
    std::vector<std::uint8_t> options;                      // in option_keys() order
    std::array<zero_text, 4> zero_texts;
    misc_data misc;

    // A directory pair with "0:" replaced by the home pair.
    dir_pair resolved(std::string_view key) const;
};

// The longest report name and state line the commands must have room for.
constexpr std::size_t report_name_room = 12;
constexpr std::size_t state_line_room = 74;

// Parses the text of an ini file. file_name goes into the messages
// ("tshell.ini:7: unknown key 'colour'"); relative host paths are taken from
// base_dir, the ini file's own directory. False with the message on the first
// bad line or setting.
bool read_config(std::string_view text, const std::string& file_name, const std::string& base_dir, config& cfg,
                 std::string& error);

}  // namespace tshell
