// tshell/session: the private directory with the shell segment and DOS state files, and the children's environment.
#pragma once

#include <cstdint>
#include <string>

#include "tshell/config.h"

namespace tshell {

// Owns the private directory (mode 0700 under $XDG_RUNTIME_DIR or /tmp) with
// the segment file (0600, mapped shared) and the DOS state file, and removes
// them when it ends, also when tshell is stopped by SIGTERM, SIGHUP or SIGINT.
class session {
public:
    session() = default;
    ~session();
    session(const session&) = delete;
    session& operator=(const session&) = delete;

    // Writes the files and sets TSHELL_SEG, ERC_DRIVES, ERC_DEVICES,
    // ERC_ENV_<NAME> and ERC_DOSSTATE in this process's environment, which
    // the children inherit. The initial DOS state: every drive at its root,
    // the data drive current and in the data directory.
    bool start(const config& cfg, std::string& error);

    std::uint8_t* segment() const { return segment_; }
    const std::string& directory() const { return dir_; }
    const std::string& segment_path() const { return seg_path_; }

    // Unmaps and removes the files (again harmless); the destructor and the
    // way out through host::exit_process call it.
    void finish();

private:
    std::string dir_, seg_path_, state_path_;
    std::uint8_t* segment_ = nullptr;
};

// (Re)installs the handlers that remove the session's files on SIGTERM,
// SIGHUP and SIGINT; called again after the terminal layer set its own.
void install_signal_cleanup();

// The environment entries for a DOS environment, drive map and devices, as
// tshell sets them (exposed for tests).
std::string drive_list(const config& cfg);
std::string device_list(const config& cfg);

}  // namespace tshell
