/*
 * Turns the text of an ini into a checked config. read_config first fills in the defaults, then a
 * parser goes through the text line by line, remembers the current section and hands each key and
 * value to that section's handler, which checks and stores it. The first error stops the run and
 * leaves one message with file and line. Rules that span several settings, such as command lengths
 * and mapped drives, are tested after the last line, because sections and keys may come in any
 * order.
 */
#include "tshell/config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "console/colours.h"
#include "host/strings.h"
#include "shell/block.h"
#include "shell/segment.h"
#include "tshell/config_tables.h"

namespace tshell {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t max_quick_text = shell::quick_text_size - 2;  // key letter and NUL
// The screen and the printed text share the space equally, and each half keeps one byte back.
constexpr std::size_t max_zero_text = shell::zero_text_size / 2 - 1;
constexpr std::size_t max_marker = 28;

// The value none holds until the first header has been read; a setting met in that state is an
// error.
enum class section { none, drives, devices, environment, directories, programs, colours, quick_texts, options,
                     zero_texts, misc };

struct section_name {
    std::string_view name;
    section id;
};
constexpr section_name section_names[] = {
    {"drives", section::drives},           {"devices", section::devices},
    {"environment", section::environment}, {"directories", section::directories},
    {"programs", section::programs},       {"colours", section::colours},
    {"quick_texts", section::quick_texts}, {"options", section::options},
    {"zero_texts", section::zero_texts},   {"misc", section::misc},
};

constexpr std::string_view device_names[] = {"PRN", "LPT1", "LPT2", "LPT3", "AUX", "COM1", "COM2", "CON", "NUL"};

std::string_view trim(std::string_view s) { return host::trim(s, host::white_space); }

std::string lower(std::string_view s) {
    std::string r(s);
    // The cast to unsigned char is needed because tolower is undefined for negative char values,
    // which bytes above 127 can be.
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::string upper(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// Decimal, or hexadecimal with 0x (or always hexadecimal for attribute bytes).
bool parse_number(std::string_view s, unsigned max, unsigned& value, bool hex_default = false) {
    // With hex_default the text 17 gives 23; without it the same text gives 17. The prefix 0x
    // selects hexadecimal in both modes.
    int base = hex_default ? 16 : 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        base = 16;
    }
    unsigned long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    // The whole text must be digits: a sign, trailing characters, an empty text or an overflow
    // fails, and so does a bare 0x, since its prefix is not removed and reading stops at the x. On
    // failure value keeps its old content.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v > max) return false;
    value = static_cast<unsigned>(v);
    return true;
}

// Letter case does not matter. Any other word returns false and leaves value as it was.
bool parse_flag(std::string_view s, bool& value) {
    const std::string v = lower(s);
    if (v == "yes" || v == "on" || v == "true" || v == "1") {
        value = true;
        return true;
    }
    if (v == "no" || v == "off" || v == "false" || v == "0") {
        value = false;
        return true;
    }
    return false;
}

// Holds the state of one pass over one text. It keeps references to the caller's strings, config
// and error text, so these must outlive it.
class parser {
public:
    parser(const std::string& file, const std::string& base, config& cfg, std::string& error)
        : file_(file), base_(base), cfg_(cfg), error_(error) {
        dir_lines_.assign(directory_keys().size(), 0);
    }

    bool run(std::string_view text) {
        while (!text.empty()) {
            ++line_no_;
            const auto nl = text.find('\n');
            // Without a newline find gives npos, and substr then takes the rest, so a last line
            // without a line end is still read.
            std::string_view line = text.substr(0, nl);
            text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
            if (!line_(trim(line))) return false;
        }
        line_no_ = 0;
        return check_whole();
    }

private:
    const std::string& file_;
    const std::string& base_;
    config& cfg_;
    std::string& error_;
    int line_no_ = 0;
    section section_ = section::none;
    // The line that last set each directory, in the order of directory_keys(); 0 means the text
    // did not set it and the default holds.
    std::vector<int> dir_lines_;
    // Lines of the settings that the final checks may have to blame, 0 when not set.
    int entry_line_ = 0, print_line_ = 0, misc_line_ = 0;

    bool fail(std::string_view what, int line) {
        error_ = file_ + ":";
        if (line > 0) error_ += std::to_string(line) + ":";
        error_ += " ";
        error_ += what;
        return false;
    }
    bool fail(std::string_view what) { return fail(what, line_no_); }
    bool unknown_key(std::string_view key) { return fail("unknown key '" + std::string(key) + "'"); }

    bool line_(std::string_view line) {
        // A comment needs a line of its own; after a value, ';' and '#' belong to the value.
        if (line.empty() || line[0] == ';' || line[0] == '#') return true;
        if (line[0] == '[') {
            if (line.back() != ']') return fail("missing ']'");
            const std::string name = lower(trim(line.substr(1, line.size() - 2)));
            for (const auto& s : section_names)
                if (s.name == name) {
                    section_ = s.id;
                    return true;
                }
            return fail("unknown section '" + name + "'");
        }
        // Only the first '=' separates, so a value may contain more of them, as long as its
        // handler allows it.
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) return fail("missing '='");
        if (section_ == section::none) return fail("setting outside a section");
        const std::string_view key = trim(line.substr(0, eq));
        std::string_view value = trim(line.substr(eq + 1));
        // Quotes keep leading and trailing blanks.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (key.empty()) return fail("missing key");
        return setting(key, value);
    }

    bool setting(std::string_view key, std::string_view value) {
        switch (section_) {
        case section::drives: return drive(key, value);
        case section::devices: return device(key, value);
        case section::environment: return environment(key, value);
        case section::directories: return directory(key, value);
        case section::programs: return program(key, value);
        case section::colours: return colour(key, value);
        case section::quick_texts: return quick_text(key, value);
        case section::options: return option(key, value);
        case section::zero_texts: return zero(key, value);
        case section::misc: return misc(key, value);
        case section::none: break;
        }
        return fail("setting outside a section");
    }

    // Host paths go into ERC_DRIVES / ERC_DEVICES lists, where ';' and '='
    // are separators.
    bool host_path(std::string_view value, std::string& out) {
        if (value.empty()) return fail("missing value");
        if (value.find_first_of(";=") != std::string_view::npos) return fail("value may not contain ';' or '='");
        fs::path p(value);
        // Relative paths are taken from the base directory, not the working directory: with base
        // /a/b the value ../data/ ends up as /a/data. The text alone is normalised, without
        // following symbolic links, and the loop below drops trailing slashes but keeps a lone
        // "/".
        if (p.is_relative()) p = fs::path(base_) / p;
        out = p.lexically_normal().string();
        while (out.size() > 1 && out.back() == '/') out.pop_back();
        return true;
    }

    template <typename K>
    static void put(std::vector<std::pair<K, std::string>>& list, const K& key, std::string value) {
        // A key given twice keeps its first position and takes the later value, so the lists hold
        // no duplicates.
        for (auto& e : list)
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        list.emplace_back(key, std::move(value));
    }

    bool drive(std::string_view key, std::string_view value) {
        if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0])))
            return fail("bad drive letter '" + std::string(key) + "'");
        std::string path;
        if (!host_path(value, path)) return false;
        std::error_code ec;
        // The overload with an error code does not throw, so a path that cannot be examined is
        // reported like a missing directory.
        if (!fs::is_directory(path, ec)) return fail("no such directory '" + path + "'");
        // Stored in upper case, so c and C are the same drive and the final check can compare
        // letters directly.
        put(cfg_.drives, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))), path);
        return true;
    }

    bool device(std::string_view key, std::string_view value) {
        const std::string name = upper(key);
        if (std::find(std::begin(device_names), std::end(device_names), name) == std::end(device_names))
            return fail("unknown device '" + std::string(key) + "'");
        std::string target;
        // A target that begins with '|' is kept as written and is not joined to the base
        // directory. It may contain '=', unlike a path, but not the ';' that separates list
        // entries.
        if (!value.empty() && value[0] == '|') {
            if (value.find(';') != std::string_view::npos) return fail("value may not contain ';'");
            target = std::string(value);
        } else if (!host_path(value, target)) {
            return false;
        }
        put(cfg_.devices, name, target);
        return true;
    }

    bool environment(std::string_view key, std::string_view value) {
        // Upper case makes temp and TEMP one variable, and the later line wins.
        const std::string name = upper(key);
        for (char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                return fail("bad variable name '" + std::string(key) + "'");
        put(cfg_.environment, name, std::string(value));
        return true;
    }

    bool directory(std::string_view key, std::string_view value) {
        const int i = directory_index(lower(key));
        if (i < 0) return unknown_key(key);
        dir_pair pair;
        // "0:" stands for the home directory and is stored as it is; config::resolved looks it up
        // on use, so home may be set further down. Home itself cannot refer to home.
        if (value == "0:") {
            if (directory_keys()[i].name == "home") return fail("home cannot be \"0:\"");
            pair = {"0:", "0:"};
        } else {
            if (value.size() < 3 || !std::isalpha(static_cast<unsigned char>(value[0])) || value[1] != ':' ||
                (value[2] != '\\' && value[2] != '/'))
                return fail("directory must be \"X:\\DIR\\\" or \"0:\"");
            // The value is split after the colon: c:/data becomes drive "C:" and dir "\data\". The
            // final backslash lets a program name be appended directly.
            pair.drive = {static_cast<char>(std::toupper(static_cast<unsigned char>(value[0]))), ':'};
            pair.dir = std::string(value.substr(2));
            std::replace(pair.dir.begin(), pair.dir.end(), '/', '\\');
            if (pair.dir.back() != '\\') pair.dir.push_back('\\');
            // Tested after the backslash has been added, since that one counts too; the drive is
            // not part of this length.
            if (pair.dir.size() > shell::dir_size - 1) return fail("value too long");
        }
        cfg_.directories[i] = pair;
        // Kept for the final check, which can only find an unmapped drive once all sections are
        // read.
        dir_lines_[i] = line_no_;
        return true;
    }

    bool program_name(std::string_view value, std::size_t max, std::string& out) {
        if (value.empty()) return fail("missing value");
        if (value.size() > max) return fail("value too long");
        // In a command the name is followed by a blank and the arguments, so a blank inside it
        // would end the name too early.
        if (value.find_first_of(" \t\"") != std::string_view::npos) return fail("program name may not contain blanks");
        out = std::string(value);
        return true;
    }

    bool program(std::string_view key, std::string_view value) {
        const std::string k = lower(key);
        if (k == "entry_prog") {
            entry_line_ = line_no_;
            return program_name(value, shell::entry_prog_size - 1, cfg_.entry_prog);
        }
        if (k == "print_prog") {
            print_line_ = line_no_;
            return program_name(value, shell::print_prog_size - 1, cfg_.print_prog);
        }
        // fail runs only when the word was not understood, and its false becomes the result.
        if (k == "use_preface") return parse_flag(value, cfg_.use_preface) || fail("bad yes/no value");
        if (k == "form_ext") {
            if (value.empty()) return fail("missing value");
            if (value.size() > 3) return fail("value too long");
            for (char c : value)
                if (!std::isalnum(static_cast<unsigned char>(c))) return fail("bad extension");
            // One to three letters or digits, kept in upper case, so erc becomes ERC.
            cfg_.form_ext = upper(value);
            return true;
        }
        return unknown_key(key);
    }

    bool colour(std::string_view key, std::string_view value) {
        unsigned index = 0, attr = 0;
        // An index outside 0 to 15 is reported as an unknown key, because the number is the key
        // here.
        if (!parse_number(key, 15, index)) return unknown_key(key);
        // Attribute bytes are always read as hexadecimal: 1F and 0x1F both give 31, and 10 gives
        // 16.
        if (!parse_number(value, 255, attr, true)) return fail("bad number");
        cfg_.colours[index] = static_cast<std::uint8_t>(attr);
        return true;
    }

    bool quick_text(std::string_view key, std::string_view value) {
        if (key.size() != 1) return fail("quick text key must be one letter");
        if (value.size() > max_quick_text) return fail("value too long");
        // Tested before adding, so the list never grows beyond the limit. A repeated letter is
        // added again instead of replacing the earlier text, and uses up another place.
        if (cfg_.quick_texts.size() == shell::quick_text_count) return fail("more than 12 quick texts");
        cfg_.quick_texts.emplace_back(static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))),
                                      std::string(value));
        return true;
    }

    bool option(std::string_view key, std::string_view value) {
        // The index is the same in option_keys() and cfg_.options, which read_config fills in that
        // order.
        const int i = option_index(lower(key));
        if (i < 0) return unknown_key(key);
        if (option_keys()[i].is_flag) {
            bool on = false;
            if (!parse_flag(value, on)) return fail("bad yes/no value");
            cfg_.options[i] = on ? 1 : 0;
            return true;
        }
        unsigned v = 0;
        // Options are stored in one byte, which sets the limit of 255.
        if (!parse_number(value, 255, v)) return fail("bad number");
        cfg_.options[i] = static_cast<std::uint8_t>(v);
        return true;
    }

    // screen_0 .. screen_3 and printed_0 .. printed_3.
    bool zero(std::string_view key, std::string_view value) {
        const std::string k = lower(key);
        // The last underscore splits the key: screen_2 gives the kind screen and the index 2. A
        // key without an underscore, without a number after it, or with an index above 3 is
        // unknown.
        const auto us = k.rfind('_');
        unsigned index = 0;
        if (us == std::string::npos || !parse_number(std::string_view(k).substr(us + 1), 3, index))
            return unknown_key(key);
        const std::string kind = k.substr(0, us);
        if (kind != "screen" && kind != "printed") return unknown_key(key);
        if (value.size() > max_zero_text) return fail("value too long");
        (kind == "screen" ? cfg_.zero_texts[index].screen : cfg_.zero_texts[index].printed) = std::string(value);
        return true;
    }

    bool misc(std::string_view key, std::string_view value) {
        const std::string k = lower(key);
        if (k == "marker" || k == "end_marker") {
            const std::string_view prefix = k == "marker" ? ":TAVO:" : ":END:";
            if (value.size() > max_marker) return fail("value too long");
            // substr shortens itself to the value's length, so a value shorter than the prefix
            // simply compares unequal.
            if (value.substr(0, prefix.size()) != prefix) return fail("marker must begin with \"" + std::string(prefix) + "\"");
            (k == "marker" ? cfg_.misc.marker : cfg_.misc.end_marker) = std::string(value);
            // The markers and the size add up in the final check, so whichever of them came last
            // is the line to blame.
            misc_line_ = line_no_;
            return true;
        }
        unsigned v = 0;
        if (k == "size") {
            if (!parse_number(value, 0xFFFF, v)) return fail("bad number");
            if (v < 212) return fail("misc data size must be at least 212");
            cfg_.misc.size = v;
            misc_line_ = line_no_;
            return true;
        }
        if (k == "first_byte") {
            if (!parse_number(value, 255, v)) return fail("bad number");
            // Does not change the space needed, so misc_line_ stays as it is.
            cfg_.misc.first_byte = static_cast<std::uint8_t>(v);
            return true;
        }
        return unknown_key(key);
    }

    // The line to blame for a setting made of several keys: the last of them.
    int line_of(std::initializer_list<int> lines) const { return std::max(lines); }

    // Works on defaults as well as on settings from the text, and stops at the first rule that is
    // broken.
    bool check_whole() {
        const auto keys = directory_keys();
        const int home = directory_index("home");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Resolved first, so a directory set to "0:" is tested with the drive of home. If that
            // drive is not mapped, the later of the two lines is blamed.
            const dir_pair p = cfg_.resolved(keys[i].name);
            const char letter = p.drive[0];
            const bool mapped = std::any_of(cfg_.drives.begin(), cfg_.drives.end(),
                                            [&](const auto& d) { return d.first == letter; });
            if (!mapped)
                return fail("drive " + p.drive + " of '" + std::string(keys[i].name) + "' is not mapped",
                            cfg_.directories[i].drive == "0:" ? line_of({dir_lines_[i], dir_lines_[home]}) : dir_lines_[i]);
        }
        const dir_pair print = cfg_.resolved("print");
        // The line of home counts only if print refers to it; the 0 otherwise never wins against a
        // real line.
        const int print_dir_line = line_of({dir_lines_[directory_index("print")],
                                            cfg_.directories[directory_index("print")].drive == "0:" ? dir_lines_[home] : 0});
        if (print.drive.size() + print.dir.size() + cfg_.print_prog.size() + 1 + report_name_room + 1 +
                state_line_room > shell::max_command_length)
            return fail("print program path too long for a print restart command of 124 characters",
                        line_of({print_dir_line, print_line_}));
        const dir_pair prog = cfg_.resolved("prog");
        const int prog_dir_line = line_of({dir_lines_[directory_index("prog")],
                                           cfg_.directories[directory_index("prog")].drive == "0:" ? dir_lines_[home] : 0});
        // The same sum for the command that goes back to the entry program, which carries a report
        // name but no state line.
        if (prog.drive.size() + prog.dir.size() + cfg_.entry_prog.size() + 1 + report_name_room >
            shell::max_command_length)
            return fail("entry program path too long for a return command of 124 characters",
                        line_of({prog_dir_line, entry_line_}));
        // Each marker takes one byte more than its text, and two further bytes go with the data.
        // Two markers of 28 characters and a size of 212 need 29 + 2 + 212 + 29 = 272 bytes.
        const std::size_t misc_bytes = cfg_.misc.marker.size() + 1 + 2 + cfg_.misc.size + cfg_.misc.end_marker.size() + 1;
        if (shell::off::misc_data + misc_bytes > shell::block_size)
            return fail("misc data does not fit the shell block", misc_line_);
        return true;
    }
};

}  // namespace

// Returns a copy in which "0:" is replaced by the drive and directory of home, while the stored
// entry keeps its "0:". One step is enough, because the parser refuses "0:" for home. An unknown
// key gives a default dir_pair.
dir_pair config::resolved(std::string_view key) const {
    const int i = directory_index(key);
    if (i < 0) return {};
    dir_pair p = directories[i];
    const dir_pair& home = directories[directory_index("home")];
    if (p.drive == "0:") p.drive = home.drive;
    if (p.dir == "0:") p.dir = home.dir;
    return p;
}

bool read_config(std::string_view text, const std::string& file_name, const std::string& base_dir, config& cfg,
                 std::string& error) {
    // Whatever the caller had in cfg is dropped. After a failure it holds the defaults and the
    // settings read before the error, so it should be used only when the result is true.
    cfg = config{};
    // Pushed in the order of directory_keys(), because the handlers and resolved use the same
    // index for both lists.
    for (const auto& d : directory_keys()) {
        const std::string_view v = d.default_value;
        cfg.directories.push_back(v == "0:" ? dir_pair{"0:", "0:"} : dir_pair{std::string(v.substr(0, 2)), std::string(v.substr(2))});
    }
    for (const auto& o : option_keys()) cfg.options.push_back(o.default_value);
    for (int i = 0; i < 16; ++i) cfg.colours[i] = console::default_colour_attr(i);
    return parser(file_name, base_dir, cfg, error).run(text);
}

}  // namespace tshell
