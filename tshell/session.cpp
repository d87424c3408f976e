/*
 * Sets up what child programs share with tshell, and takes it away again. session::start makes a
 * private directory, arms the cleanup, writes and maps the segment, fills the environment and
 * saves the DOS state, in that order. Cleanup has two routes: finish, reached from the destructor
 * or the exit hook through the active pointer, and a signal handler that works only from the fixed
 * path buffers. A failed start leaves its partial work for finish to remove.
 */
#include "tshell/session.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "host/dospath.h"
#include "host/process.h"
#include "host/dosstate.h"
#include "shell/block.h"
#include "tshell/segment_image.h"

extern char** environ;

namespace tshell {

namespace {

// What a signal handler may remove: fixed buffers, filled before the
// handlers are installed, and only unlink/rmdir on them.
char sig_seg[4096], sig_state[4096], sig_dir[4096];

void copy_path(char (&to)[4096], const std::string& from) {
    const std::size_t n = std::min(from.size(), sizeof to - 1);
    std::memcpy(to, from.data(), n);
    to[n] = 0;
}

// Files go before the directory because rmdir removes only an empty one; an empty buffer means
// there is nothing to remove. Restoring the default action and raising the signal again makes the
// process end by that signal, so its parent sees the true cause.
extern "C" void remove_on_signal(int sig) {
    if (sig_seg[0]) unlink(sig_seg);
    if (sig_state[0]) unlink(sig_state);
    if (sig_dir[0]) rmdir(sig_dir);
    signal(sig, SIG_DFL);
    raise(sig);
}

// Not owned; finish resets it, so the exit hook cannot reach a session that has ended.
session* active = nullptr;

void finish_active_session() {
    if (active) active->finish();
}

}  // namespace

void install_signal_cleanup() {
    struct sigaction sa {};
    sa.sa_handler = remove_on_signal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &sa, nullptr);
}

namespace {

void clear_inherited_dos_environment() {
    // Names are gathered first because unsetenv alters environ, which would upset the walk over
    // it.
    std::vector<std::string> names;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry(*e);
        if (entry.rfind("ERC_ENV_", 0) == 0) names.emplace_back(entry.substr(0, entry.find('=')));
    }
    for (const auto& n : names) unsetenv(n.c_str());
}

std::string runtime_base() {
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    // An unset, empty, non-directory or unwritable value falls back to /tmp.
    if (xdg && *xdg && stat(xdg, &st) == 0 && S_ISDIR(st.st_mode) && access(xdg, W_OK) == 0) return xdg;
    return "/tmp";
}

// "C:\DATA\" as change_dir takes it: the root keeps its backslash.
std::string dir_for_change(const dir_pair& p) {
    std::string d = p.drive + p.dir;
    // "C:\" is 3 characters long and stays whole, while "C:\DATA\" loses its last backslash.
    if (d.size() > 3 && d.back() == '\\') d.pop_back();
    return d;
}

bool set_dos_state(const config& cfg, std::string& error) {
    unsetenv("ERC_DOSSTATE");
    host::dos_reset();
    host::dos_init();
    for (const auto& [letter, path] : cfg.drives) host::change_dir(std::string{letter, ':', '\\'});
    const dir_pair data = cfg.resolved("data");
    if (host::change_dir(dir_for_change(data)) != host::doserr::ok) {
        error = "data directory " + data.drive + data.dir + " not found";
        return false;
    }
    // The programs read the help, map and form definition files from the
    // current directory: the home directory, where an install keeps them.
    const dir_pair home = cfg.resolved("home");
    // Drives are numbered from 0 here, so "C:" gives 2; the drive text must not be empty and needs
    // an upper-case letter.
    if (host::select_drive(home.drive[0] - 'A') != host::doserr::ok ||
        host::change_dir(dir_for_change(home)) != host::doserr::ok) {
        error = "home directory " + home.drive + home.dir + " not found";
        return false;
    }
    return true;
}

}  // namespace

// Gives entries such as "C=/a;D=/b", with no separator at the end.
std::string drive_list(const config& cfg) {
    std::string s;
    for (const auto& [letter, path] : cfg.drives) {
        if (!s.empty()) s += ';';
        s += letter;
        s += '=';
        s += path;
    }
    return s;
}

std::string device_list(const config& cfg) {
    std::string s;
    for (const auto& [name, target] : cfg.devices) {
        if (!s.empty()) s += ';';
        s += name + "=" + target;
    }
    return s;
}

bool session::start(const config& cfg, std::string& error) {
    std::string tmpl = runtime_base() + "/tshell.XXXXXX";
    if (!mkdtemp(tmpl.data())) {
        error = "cannot create a private directory: " + std::string(std::strerror(errno));
        return false;
    }
    // Set before any later step can fail, so that finish can remove the directory after an early
    // return.
    dir_ = tmpl;
    seg_path_ = dir_ + "/segment";
    state_path_ = dir_ + "/dosstate";
    copy_path(sig_dir, dir_);
    copy_path(sig_seg, seg_path_);
    copy_path(sig_state, state_path_);
    install_signal_cleanup();
    // The hook is registered only when no session is active; a repeated registration does no harm,
    // since finish may run twice.
    if (!active) host::at_exit(finish_active_session);
    active = this;

    const std::vector<std::uint8_t> image = build_segment(cfg);
    const int fd = open(seg_path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, image.data(), image.size()) != static_cast<ssize_t>(image.size())) {
        error = "cannot write the shell segment: " + std::string(std::strerror(errno));
        if (fd >= 0) close(fd);
        return false;
    }
    // The file already has its full length here, which the mapping needs, as touching pages past
    // the end of a file raises SIGBUS. MAP_SHARED lets other processes that map the file see the
    // same bytes, and the mapping outlives the descriptor closed next.
    void* p = mmap(nullptr, image.size(), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (p == MAP_FAILED) {
        error = "cannot map the shell segment: " + std::string(std::strerror(errno));
        return false;
    }
    segment_ = static_cast<std::uint8_t*>(p);

    clear_inherited_dos_environment();
    for (const auto& [name, value] : cfg.environment) setenv(("ERC_ENV_" + name).c_str(), value.c_str(), 1);
    setenv("ERC_DRIVES", drive_list(cfg).c_str(), 1);
    const std::string devices = device_list(cfg);
    if (devices.empty())
        unsetenv("ERC_DEVICES");
    else
        setenv("ERC_DEVICES", devices.c_str(), 1);
    if (!set_dos_state(cfg, error)) return false;
    // Must come after set_dos_state, which unsets this variable.
    setenv("ERC_DOSSTATE", state_path_.c_str(), 1);
    host::save_dos_state();
    setenv("TSHELL_SEG", seg_path_.c_str(), 1);
    return true;
}

void session::finish() {
    // The length matches the one mapped in start, because build_segment returns exactly
    // segment_size bytes.
    if (segment_) munmap(segment_, shell::segment_size);
    segment_ = nullptr;
    if (!dir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Emptied once the files are gone, so a later signal does not try to remove those paths;
    // clearing dir_ does the same for a second finish.
    sig_seg[0] = sig_state[0] = sig_dir[0] = 0;
    dir_.clear();
    if (active == this) active = nullptr;
}

session::~session() { finish(); }

}  // namespace tshell
