// tshell: reads tshell.ini, builds the shell segment and runs the file selector and the programs after it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/dosstate.h"
#include "host/exec.h"
#include "host/process.h"
#include "tshell/config.h"
#include "tshell/notice.h"
#include "tshell/runner.h"
#include "tshell/session.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: tshell [INI]\n");
        return 1;
    }
    const std::string ini = argc == 2 ? argv[1] : "tshell.ini";
    // Binary mode hands read_config the bytes as stored, line ends included.
    std::ifstream in(ini, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tshell: cannot read %s\n", ini.c_str());
        return 1;
    }
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::error_code ec;
    // For conf/a.ini started from /work this gives /work/conf, so relative host paths follow the
    // ini file and not the current directory.
    const std::string base = std::filesystem::absolute(ini, ec).parent_path().string();

    tshell::config cfg;
    std::string error;
    if (!tshell::read_config(text, ini, base, cfg, error)) {
        std::fprintf(stderr, "tshell: %s\n", error.c_str());
        return 1;
    }
    tshell::session session;
    if (!session.start(cfg, error)) {
        std::fprintf(stderr, "tshell: %s\n", error.c_str());
        return 1;
    }

    // Keeps a failed start apart from a program's own exit code: run_commands looks at the exit
    // code only when the DOS error is ok.
    const auto exec = [](const std::string& command) {
        host::exec_result r;
        const int err = host::run_command_line(command, r);
        // The program left its current drive and directories behind; the
        // next one starts there.
        host::load_dos_state();
        return tshell::run_outcome{err, r.exit_code};
    };
    // Only the presence of the variable counts, so an empty ERC_KEYS also makes the run headless.
    const bool headless = std::getenv("ERC_KEYS") != nullptr;
    const int code = tshell::run_commands(session.segment(), cfg.use_preface ? "preface.exe" : "pickfile.exe", exec,
                                          tshell::show_notice, headless);
    // The loop works on the session's segment until it returns, so the session can be finished
    // only after that, and before the process ends.
    session.finish();
    host::exit_process(code);
}
