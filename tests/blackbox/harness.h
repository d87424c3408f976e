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

private:
    fs::path root_;
};

std::string bin_dir();

}  // namespace bb
