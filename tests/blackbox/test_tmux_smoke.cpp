// The real terminal path, as `make run` starts it: tshell under a terminal
// (tmux), the file selector drawn through curses, a key typed, a clean end.
#include "harness.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// Runs the command through the shell and gathers its standard output in chunks of up to 4096 bytes
// until end of file. Standard error is not gathered and the exit status is dropped; if popen fails
// the result is an empty string.
std::string capture(const std::string& cmd) {
    std::string out;
    std::array<char, 4096> buf{};
    if (FILE* p = popen(cmd.c_str(), "r")) {
        std::size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        pclose(p);
    }
    return out;
}

bool have_tmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

// The demo's own tshell.ini, with drive P: on this build's programs.
std::string demo_ini() {
    std::ifstream in(std::string(ERC_SOURCE_DIR) + "/data/tshell.ini");
    std::ostringstream out;
    std::string line, section;
    while (std::getline(in, line)) {
        // The header line last seen stays in section, so a "P = " line is replaced under [drives]
        // alone; the same text in another section passes through unchanged.
        if (line.rfind("[", 0) == 0) section = line;
        if (section == "[drives]" && line.rfind("P = ", 0) == 0) line = "P = " + bb::bin_dir();
        out << line << '\n';
    }
    return out.str();
}

TEST(TmuxSmoke, TshellShowsTheFileSelectorAndQuitsOnEsc) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    bb::sandbox box;
    box.write_file("C/tshell.ini", demo_ini());
    box.write_file("C/DATA/ELM12.ERC", "ERC3:");
    // A socket inside the sandbox gives this test its own tmux server, so the kill-server at the
    // end cannot end a session the user has running.
    const std::string sock = (box.root() / "tmux.sock").string();
    const std::string tmux = "tmux -S " + sock + " ";
    const std::string done = (box.root() / "exit_code").string();
    // ERC_KEYS and ERC_SCREEN are dropped so that values inherited from the caller do not reach
    // tshell. The shell writes the exit status to a file, and the sleep keeps the pane open after
    // tshell ends.
    const std::string cmd = "cd " + box.c_drive().string() + " && env -u ERC_KEYS -u ERC_SCREEN " +
                            bb::bin_dir() + "/tshell tshell.ini; echo $? > " + done + "; sleep 30";
    ASSERT_EQ(std::system((tmux + "new-session -d -x 80 -y 25 -s smoke '" + cmd + "'").c_str()), 0);

    std::string screen;
    // Polls up to 100 times at 50 ms, about five seconds plus the time of the captures, and stops
    // as soon as the file name is drawn.
    for (int i = 0; i < 100 && screen.find("ELM12.ERC") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        screen = capture(tmux + "capture-pane -p -t smoke");
    }
    EXPECT_NE(screen.find("Select a Report"), std::string::npos) << screen;
    EXPECT_NE(screen.find("ELM12.ERC"), std::string::npos) << screen;

    std::system((tmux + "send-keys -t smoke Escape").c_str());
    std::string code;
    // The shell creates the file before echo fills it, so an empty read means "not yet" and the
    // wait goes on.
    for (int i = 0; i < 100 && code.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        code = box.read_file("exit_code");
    }
    std::system((tmux + "kill-server 2>/dev/null").c_str());
    EXPECT_EQ(code, "0\n");
}

}  // namespace
