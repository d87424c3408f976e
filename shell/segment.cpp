/*
 * Attaches the segment file named by TSHELL_SEG and gives access to its command slots. check_shell
 * drops the old mapping, maps the file, tests the signature and program id, and only then sets the
 * pointer that validated_segment and the command functions use. It has to run first, because until
 * it succeeds the setters return false and the getters return empty strings. The mapping is
 * shared, so a stored command reaches whoever else has the file mapped.
 */
#include "shell/segment.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "host/dosfile.h"
#include "host/dospath.h"
#include "host/strings.h"
#include "shell/block.h"

namespace shell {

namespace {

const std::string default_version = "1.63.??";

std::uint8_t* mapped = nullptr;   // the segment file's mapping, whether valid or not
std::uint8_t* valid = nullptr;    // mapped, once check_shell accepted it
std::string version = default_version;

// valid is the same address as mapped, so both are cleared together. Pointers obtained earlier
// through validated_segment or block() must not be used after this.
void unmap() {
    if (mapped) munmap(mapped, segment_size);
    mapped = valid = nullptr;
}

// "path" or "path@offset"; the offset stands for the second PSP word and
// must be 0. A suffix that is not a number is as bad as a wrong offset.
bool split_seg_variable(std::string_view var, std::string& path) {
    // The last '@' splits, so the path may hold others when an offset follows: "a@b@0" gives
    // "a@b".
    const auto at = var.rfind('@');
    if (at == std::string_view::npos) {
        path = std::string(var);
        return !path.empty();
    }
    std::string_view num = var.substr(at + 1);
    int base = 10;
    // "0x0" still has a digit once the prefix is gone. A bare "0x" stays decimal and is refused,
    // because parsing stops at the x.
    if (num.size() > 2 && num[0] == '0' && (num[1] == 'x' || num[1] == 'X')) {
        num.remove_prefix(2);
        base = 16;
    }
    unsigned long offset = 0;
    const auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), offset, base);
    if (num.empty() || ec != std::errc() || end != num.data() + num.size() || offset != 0) return false;
    path = std::string(var.substr(0, at));
    return !path.empty();
}

std::uint8_t* map_segment_file(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    // The size test matters because mmap accepts a shorter file, and touching a page wholly past
    // the file's end raises SIGBUS.
    void* p = MAP_FAILED;
    // Another user's file could hand us commands to run: only our own counts.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
        st.st_size >= static_cast<off_t>(segment_size))
        p = mmap(nullptr, segment_size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    // The mapping stays in place after its descriptor is closed.
    close(fd);
    return p == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(p);
}

struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string trimmed(const std::string& s) { return std::string(host::trim(s, host::white_space)); }

void read_release_version() {
    version = default_version;
    std::FILE* stream = nullptr;
    if (host::dos_fopen(block_string(off::form_ext, 4) + "_MAP.FMI", "rb", stream) != host::doserr::ok) return;
    std::unique_ptr<std::FILE, file_closer> f(stream);
    int c;
    while ((c = std::fgetc(f.get())) != EOF && c != 0x1A) {
    }
    // The byte after the 0x1A has to be '1'. Testing it consumes it, so the first of the eight
    // reads below takes the rest of that line.
    if (std::fgetc(f.get()) != '1') return;
    // Line buffers of 255 bytes (the fifth 245) hold one character less.
    std::string line;
    // The version comes from what the eighth read leaves in line; a file that ends sooner keeps
    // the default.
    for (int i = 1; i <= 8; ++i)
        if (!host::read_text_line(f.get(), line, i == 5 ? 244 : 254)) return;
    line = trimmed(line);
    if (!line.empty()) version = line.substr(0, 15);
}

}  // namespace

shell_status check_shell(std::uint8_t program_id) {
    // Dropping the old mapping first means that a failed check leaves no earlier segment in use.
    unmap();
    version = default_version;
    const char* var = std::getenv("TSHELL_SEG");
    std::string path;
    if (!var || !split_seg_variable(var, path)) return shell_status::no_segment;
    mapped = map_segment_file(path);
    if (!mapped) return shell_status::no_segment;
    if (mapped[seg_signature] != signature_value) return shell_status::no_segment;
    if (mapped[seg_program_id] != program_id) return shell_status::improper_logon;
    // This has to precede read_release_version, which gets the start of the map file's name
    // through block_string and so through valid.
    valid = mapped;
    host::dos_init();
    read_release_version();
    return shell_status::ok;
}

std::uint8_t* validated_segment() { return valid; }

const std::string& release_version() { return version; }

// 124 characters and two NULs fill the 126 bytes of a slot exactly. The return slot then ends at
// 126 + 125 = 251, just before the signature at 252. slot itself is not checked.
bool put_command(std::uint8_t* segment, std::size_t slot, std::string_view command) {
    if (!segment || command.size() > max_command_length) return false;
    std::uint8_t* p = segment + slot;
    for (char ch : command) *p++ = static_cast<std::uint8_t>(ch);
    *p++ = 0;
    *p = 0;
    return true;
}

std::string read_command(const std::uint8_t* segment, std::size_t slot) {
    std::string s;
    if (!segment) return s;
    // The size limit keeps a slot without a NUL from running on into the bytes behind it.
    for (std::size_t i = 0; i < seg_command_size && segment[slot + i]; ++i)
        s.push_back(static_cast<char>(segment[slot + i]));
    return s;
}

bool set_next_command(std::string_view command) { return put_command(valid, seg_next_command, command); }
bool set_return_command(std::string_view command) { return put_command(valid, seg_return_command, command); }
std::string get_next_command() { return read_command(valid, seg_next_command); }
std::string get_return_command() { return read_command(valid, seg_return_command); }

}  // namespace shell
