/*
 * Turns the shell block's drive and directory fields into DOS paths, and command templates into
 * command lines. report_path picks a field pair by the report's name and hands it to build_path,
 * which the template expansion also uses for the data directory. Empty fields are filled from the
 * current drive and directory, so the same call can give another path once either has changed.
 */
#include "shell/paths.h"

#include <cctype>

#include "host/dospath.h"
#include "shell/block.h"

namespace shell {

namespace {

// word must be given in upper case, since only text is folded.
bool starts_with_nocase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(word[i])) return false;
    return true;
}

}  // namespace

std::string build_path(std::size_t drive_offset, std::size_t dir_offset, std::string_view file_name) {
    std::string drive = block_string(drive_offset, drive_size);
    if (drive == "0:") drive = block_string(off::home_drive, drive_size);
    if (drive.empty()) drive = {static_cast<char>('A' + host::current_drive()), ':'};

    std::string dir = block_string(dir_offset, dir_size);
    if (dir == "0:") dir = block_string(off::home_dir, dir_size);
    if (dir.empty()) {
        // The letter selects whose current directory is asked for: "c:" gives 'C' - 'A' = 2. A
        // drive field that starts with anything else takes the current drive's number.
        const unsigned char letter = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(drive[0])));
        const int d = letter >= 'A' && letter <= 'Z' ? letter - 'A' : host::current_drive();
        dir = host::current_dir(d);
        if (dir.empty() || dir.back() != '\\') dir.push_back('\\');
    }
    // Nothing is put between the directory and the name, so a directory stored in the block has to
    // bring its own trailing backslash.
    std::string path = drive + dir;
    path.append(file_name);
    return path;
}

bool expand_command_vars(std::string_view command_template, std::string_view report_name, std::string& out) {
    out.clear();
    std::size_t i = 0;
    // Only the template is scanned, so a variable's name inside inserted text stays as it is.
    while (i < command_template.size()) {
        const std::string_view rest = command_template.substr(i);
        if (starts_with_nocase(rest, "&LTYPE&")) {
            std::string printer;
            if (!host::dos_getenv("PRINTER", printer)) return false;
            out += printer;
            i += 7;
        } else if (starts_with_nocase(rest, "&DATPATH&")) {
            out += build_path(off::data_drive, off::data_dir, "");
            i += 9;
        } else if (starts_with_nocase(rest, "&FILE&")) {
            out.append(report_name);
            i += 6;
        } else {
            out.push_back(command_template[i++]);
        }
    }
    return true;
}

bool is_defaults_report(std::string_view report_name) { return starts_with_nocase(report_name, "DEFAULTS"); }

std::string report_path(std::string_view report_name) {
    return is_defaults_report(report_name) ? build_path(off::defaults_drive, off::defaults_dir, report_name)
                                           : build_path(off::data_drive, off::data_dir, report_name);
}

}  // namespace shell
