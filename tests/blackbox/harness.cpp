#include "harness.h"

#include "support/files.h"
#include "support/segment.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace bb {

bool snapshot::contains(const std::string& text) const {
    for (const auto& r : rows)
        if (r.find(text) != std::string::npos) return true;
    return false;
}

const snapshot& run_result::last() const {
    static const snapshot empty;
    return snaps.empty() ? empty : snaps.back();
}

const snapshot* run_result::find(const std::string& text) const {
    for (const auto& s : snaps)
        if (s.contains(text)) return &s;
    return nullptr;
}

std::string bin_dir() { return ERC_BIN_DIR; }

sandbox::sandbox() : root_(test_support::make_temp_dir("bb")) {
    fs::create_directories(c_drive());
    for (const char* d : {"DATA", "DEFAULTS", "ADDENDA", "DOCS", "SKETCH", "PAK", "TEMP"})
        fs::create_directories(c_drive() / d);
}

sandbox::~sandbox() {
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void sandbox::write_file(const fs::path& relative, const std::string& bytes) const {
    fs::path p = root_ / relative;
    fs::create_directories(p.parent_path());
    test_support::write_file(p, bytes);
}

std::string sandbox::read_file(const fs::path& relative) const { return test_support::read_file(root_ / relative); }

namespace {

std::vector<snapshot> parse_snaps(const std::string& text) {
    std::vector<snapshot> out;
    std::istringstream in(text);
    std::string line;
    snapshot cur;
    while (std::getline(in, line)) {
        if (line.rfind("-- beeps ", 0) == 0) {
            cur.beeps = std::atoi(line.c_str() + 9);
            out.push_back(cur);
            cur = snapshot{};
        } else if (line.rfind("--", 0) == 0 || line.rfind("cursor ", 0) == 0) {
            continue;
        } else if (cur.rows.size() < 25) {
            cur.rows.push_back(line);
        }
    }
    return out;
}

}  // namespace

fs::path sandbox::write_segment(std::uint8_t program_id) const {
    const fs::path p = root_ / "shellseg";
    test_support::write_segment_file(p, test_support::segment_bytes({.program_id = program_id,
                                                                     .programs = true,
                                                                     .colours = test_support::demo_colours,
                                                                     .cursor_top = 6,
                                                                     .cursor_bottom = 7}));
    return p;
}

run_result sandbox::run(const std::string& program, const std::vector<std::string>& args,
                        const std::vector<std::string>& keys,
                        const std::map<std::string, std::string>& env, const fs::path& cwd) const {
    fs::path script = root_ / "keys.txt";
    fs::path screen = root_ / "screen.txt";
    {
        std::ofstream k(script);
        for (const auto& item : keys) k << item << '\n';
    }
    fs::remove(screen);

    std::map<std::string, std::string> vars = {
        {"PATH", "/usr/bin:/bin"},
        {"HOME", root_.string()},
        {"ERC_DRIVES", "C=" + c_drive().string() + ";P=" + bin_dir()},
        {"ERC_KEYS", script.string()},
        {"ERC_SCREEN", screen.string()},
        {"ERC_NOW", "2026-12-23T09:30:00"},
    };
    for (const auto& [k, v] : env) vars[k] = v;

    pid_t pid = fork();
    if (pid == 0) {
        std::vector<std::string> envs;
        for (const auto& [k, v] : vars) envs.push_back(k + "=" + v);
        std::vector<char*> envp;
        for (auto& e : envs) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string exe = (fs::path(bin_dir()) / program).string();
        std::vector<std::string> argv_s = {exe};
        argv_s.insert(argv_s.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : argv_s) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (chdir((root_ / cwd).c_str()) != 0) _exit(126);
        execve(exe.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run_result r;
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.raw_screen = test_support::read_file(screen);
    r.snaps = parse_snaps(r.raw_screen);
    return r;
}

namespace {

// The demo's tshell.ini with the sandbox's drives; the options a test
// does not name keep the demo's values, except those that would make a
// test depend on more than it checks (autosave, backups).
const char* const install_ini_head = R"([drives]
C = C
P = P

[environment]
TEMP = C:\TEMP
PRINTER = HPLJ
COMSPEC = COMMAND.COM
PATH = P:\

[directories]
home = C:\
data = C:\DATA\
defaults = C:\DEFAULTS\
docs = C:\DOCS\
sketch = C:\SKETCH\
addenda = C:\ADDENDA\
text = C:\DOCS\
pak = C:\PAK\
comp = C:\DATA\
copy = C:\DATA\
arc = C:\DATA\
draw = C:\SKETCH\
prog = P:\
print = P:\

[programs]
entry_prog = FORMFILL
print_prog = PRTFORM
use_preface = no
form_ext = ERC

[colours]
0 = 1F
1 = 1E
2 = 17
3 = 1B
4 = 71
5 = 1A
6 = 1E
7 = 70
8 = 1C
9 = 4F
10 = 30
11 = 17
12 = 2F
13 = 1D
14 = 31
15 = 0F

)";

}  // namespace

void sandbox::write_install(const std::map<std::string, std::string>& options) const {
    std::map<std::string, std::string> opts = {
        {"keep_backup", "no"},     {"gross_limit", "25"},     {"net_limit", "15"},
        {"line_limit", "10"},      {"carry_mode", "0"},       {"insert_mode", "no"},
        {"autosave_pages", "0"},   {"cursor_top", "6"},       {"cursor_bottom", "7"},
        {"upper_case", "no"},      {"plus_sign", "yes"},      {"overflow_addendum", "no"},
        {"comps_as_child", "no"},
    };
    for (const auto& [k, v] : options) opts[k] = v;
    std::string ini = install_ini_head;
    ini += "[options]\n";
    for (const auto& [k, v] : opts) ini += k + " = " + v + "\n";
    write_file("tshell.ini", ini);
    // The drive map never follows a link out of a drive, so the programs
    // are reached through small scripts.
    for (const char* program : {"formfill", "pickfile"})
        write_program(program, "exec \"" + (fs::path(bin_dir()) / program).string() + "\" \"$@\"\n");
    fs::create_directories(root_ / "run");
    fs::permissions(root_ / "run", fs::perms::owner_all);
}

void sandbox::write_program(const std::string& name, const std::string& body) const {
    write_file(fs::path("P") / name, "#!/bin/sh\n" + body);
    fs::permissions(root_ / "P" / name, fs::perms::owner_all);
}

void sandbox::write_stand_in(const std::string& name) const {
    write_program(name, "echo \"" + name + " $*\" >> \"" + (root_ / "calls.log").string() + "\"\n");
}

run_result sandbox::run_tshell(const std::vector<std::string>& keys) const {
    return run("tshell", {(root_ / "tshell.ini").string()}, keys, {{"XDG_RUNTIME_DIR", (root_ / "run").string()}}, ".");
}

}  // namespace bb
