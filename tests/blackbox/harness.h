// Black-box harness: runs the real programs headless in a throw-away home
// and hands back their exit code, screen snapshots and files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bb {

namespace fs = std::filesystem;

struct snapshot {
    std::vector<std::string> rows;  // 25 rows, UTF-8
    int beeps = 0;
    bool contains(const std::string& text) const;
    std::string row(int r) const { return r < static_cast<int>(rows.size()) ? rows[r] : std::string(); }
};

struct run_result {
    int exit_code = -1;
    std::vector<snapshot> snaps;
    std::string raw_screen;  // the whole snap file
    const snapshot& last() const;
    // The first snap that contains the text, or nullptr.
    const snapshot* find(const std::string& text) const;
};

// A temporary home: drive C: is root/C, drive P: the build's programs.
class sandbox {
public:
    sandbox();
    ~sandbox();
    sandbox(const sandbox&) = delete;
    sandbox& operator=(const sandbox&) = delete;

    const fs::path& root() const { return root_; }
    fs::path c_drive() const { return root_ / "C"; }
    void write_file(const fs::path& relative, const std::string& bytes) const;
    std::string read_file(const fs::path& relative) const;
    // A shell segment file as tshell makes it: signature, program id and a
    // shell block with the demo's directories and colours.
    fs::path write_segment(std::uint8_t program_id = 171) const;

    // Runs a program from the build's bin directory with the key script,
    // the environment (ERC_DRIVES, ERC_KEYS, ERC_SCREEN are set here) and
    // the host working directory cwd (relative to the root).
    run_result run(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& keys,
                   const std::map<std::string, std::string>& env = {},
                   const fs::path& cwd = "C") const;

    // An install for tshell: root/tshell.ini with drive C: the sandbox's C
    // and drive P: root/P, which links to the build's formfill and pickfile
    // and holds the stand-ins. `options` entries replace or add lines of
    // the ini's [options] section ("autosave_pages" -> "3").
    void write_install(const std::map<std::string, std::string>& options = {}) const;
    // A stand-in for a program outside the system on drive P: it appends
    // "NAME ARGS" to root/calls.log and ends.
    void write_stand_in(const std::string& name) const;
    std::string calls_log() const { return read_file("calls.log"); }
    // Runs tshell on the install (write_install first) with the key script.
    run_result run_tshell(const std::vector<std::string>& keys) const;

private:
    void write_program(const std::string& name, const std::string& body) const;
    fs::path root_;
};

std::string bin_dir();

}  // namespace bb
