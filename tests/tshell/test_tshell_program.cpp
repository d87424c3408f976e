/*
 * Runs the built tshell and pickfile as real processes in a temporary install and checks what they
 * leave behind: exit code, log lines, deleted files and an empty runtime directory. A typical test
 * writes an ini, puts shell scripts into the directory mapped as P: and calls run_tshell. The
 * scripts record their arguments in a log and can steer the chain by writing commands into the
 * file named by TSHELL_SEG. SetUp fills the environment these runs need, so it has to come first.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "tshell_fixture.h"

namespace {

// Runs a program of the build with extra environment entries in the
// temporary install's directory; returns its exit code.
int run(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& env,
        const fs::path& cwd) {
    const pid_t pid = fork();
    if (pid == 0) {
        // On failure the child leaves by _exit, so it never returns into the test framework; 126
        // means a bad directory and 127 a program that could not be executed.
        if (chdir(cwd.c_str()) != 0) _exit(126);
        // putenv keeps the pointer and does not copy the text, which works because env is still
        // alive at execv.
        for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A death by signal becomes 128 plus the signal number, so SIGTERM, number 15, gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void write_script(const fs::path& p, const std::string& body) {
    write_text(p, "#!/bin/sh\n" + body);
    chmod(p.c_str(), 0755);
}

class tshell_program : public install_test {
protected:
    fs::path runtime;
    std::vector<std::string> env;

    void SetUp() override {
        install_test::SetUp();
        runtime = root / "run";
        fs::create_directories(runtime);
        chmod(runtime.c_str(), 0700);
        // Unless a test writes its own keys the script is empty, so pickfile runs out of keys at
        // once; the test for exit code 3 relies on this.
        write_text(root / "keys", "");
        env = {"XDG_RUNTIME_DIR=" + runtime.string(), "ERC_KEYS=" + (root / "keys").string(),
               "ERC_SCREEN=" + (root / "screen").string(), "ERC_NOW=1991-06-01T10:00:00"};
    }
    // tshell gets no arguments and finds tshell.ini in its working directory, root. Relative paths
    // in the ini, such as home and bin, lie under root too.
    int run_tshell(const std::string& ini) {
        write_text(root / "tshell.ini", ini);
        return run(std::string(ERC_BIN_DIR) + "/tshell", {}, env, root);
    }
    bool runtime_is_empty() const { return fs::is_empty(runtime); }
};

// A stand-in program: writes a command into a slot of the segment file.
std::string leave(const std::string& command, int slot_offset) {
    // printf reads escapes, so a backslash must reach the script doubled: P:\\STEP2 in the script
    // becomes P:\STEP2 in the file. The two \000 end the text, and conv=notrunc keeps the rest of
    // the segment file, which dd would otherwise cut off.
    return "printf '" + command + "\\000\\000' | dd of=\"$TSHELL_SEG\" bs=1 seek=" + std::to_string(slot_offset) +
           " conv=notrunc 2>/dev/null\n";
}

}  // namespace

TEST_F(tshell_program, pickfile_quits_on_esc) {
    write_text(root / "keys", "Esc\n");
    write_text(root / "home" / "DATA" / "ELM.ERC", "x");
    const std::string ini = "[drives]\nC = home\nP = " + std::string(ERC_BIN_DIR) +
                            "\n[environment]\nPATH = P:\\\n[directories]\ndata = C:\\DATA\\\nprog = P:\\\nprint = P:\\\n";
    EXPECT_EQ(run_tshell(ini), 0);
    EXPECT_TRUE(runtime_is_empty()) << "the private directory is removed";
}

TEST_F(tshell_program, pickfile_script_running_out_ends_tshell_with_3) {
    const std::string ini = "[drives]\nC = home\nP = " + std::string(ERC_BIN_DIR) +
                            "\n[environment]\nPATH = P:\\\n[directories]\ndata = C:\\DATA\\\nprog = P:\\\nprint = P:\\\n";
    EXPECT_EQ(run_tshell(ini), 3);
    EXPECT_TRUE(runtime_is_empty());
}

TEST_F(tshell_program, runs_next_and_return_commands) {
    const fs::path bin = root / "bin";
    const fs::path log = root / "log";
    // Offset 0 takes the next command and 126 the return command. The return command waits while
    // STEP2 runs and is used once P:\MISSING fails to start.
    write_script(bin / "pickfile", "echo \"pick $*\" >> " + log.string() + "\n" +
                                      leave("P:\\\\STEP2 ELM.ERC create", 0) + leave("P:\\\\BACK ELM.ERC", 126));
    // STEP2 starts in the home directory and sees the DOS environment; it
    // sends tshell to a program that does not exist.
    write_script(bin / "STEP2", "echo \"step2 $* $(pwd) $ERC_ENV_TEMP\" >> " + log.string() + "\n" +
                                    leave("P:\\\\MISSING", 0));
    // The file name is lower case while the command says P:\BACK, so this also covers a lookup
    // that ignores case.
    write_script(bin / "back", "echo \"back $*\" >> " + log.string() + "\n");
    const std::string ini =
        "[drives]\nC = home\nP = bin\n[environment]\nPATH = P:\\\ntemp = C:\\TEMP\n"
        "[directories]\ndata = C:\\DATA\\\nprog = P:\\\nprint = P:\\\n";
    EXPECT_EQ(run_tshell(ini), 0);
    EXPECT_EQ(read_text(log), "pick \nstep2 ELM.ERC create " + (root / "home").string() +
                                  " C:\\TEMP\nback ELM.ERC\n");
    EXPECT_TRUE(runtime_is_empty());
}

TEST_F(tshell_program, segment_file_is_private) {
    const fs::path log = root / "log";
    write_script(root / "bin" / "pickfile",
                 "stat -c '%a' \"$TSHELL_SEG\" \"$(dirname \"$TSHELL_SEG\")\" >> " + log.string() + "\n");
    const std::string ini = "[drives]\nC = home\nP = bin\n[environment]\nPATH = P:\\\n[directories]\ndata = C:\\DATA\\\n";
    EXPECT_EQ(run_tshell(ini), 0);
    EXPECT_EQ(read_text(log), "600\n700\n");
}

TEST_F(tshell_program, bad_ini_starts_nothing) {
    const fs::path log = root / "log";
    write_script(root / "bin" / "pickfile", "echo ran >> " + log.string() + "\n");
    // The bad key comes after valid settings, so the absent log shows that nothing starts before
    // the whole ini is accepted.
    EXPECT_EQ(run_tshell(minimal_ini() + "[options]\nno_such_key = 1\n"), 1);
    EXPECT_FALSE(fs::exists(log));
    EXPECT_TRUE(runtime_is_empty());
}

TEST_F(tshell_program, pickfile_keys) {
    struct test_case {
        std::string keys;
        std::string log;               // what the stand-in programs were started with
        std::vector<std::string> gone;  // files deleted
    };
    // The keys go on from one program to the next: in the print case the first pickfile run uses
    // up p, and the run after PRTFORM continues with Down and Enter.
    const test_case cases[] = {
        {"Enter\n", "formfill ELM.ERC\n", {}},
        {"Down\nEnter\n", "formfill OAK.ERC\n", {}},
        {"End\nDown\nPgUp\nUp\nEnter\n", "formfill ELM.ERC\n", {}},
        {"\"n\"\n\"new1\"\nEnter\n", "formfill NEW1.ERC create\n", {}},
        {"Ins\n\" x.erc \"\nEnter\n", "formfill X.ERC create\n", {}},
        {"Ins\n\"elm\"\nEnter\nEnter\nEsc\n", "", {}},            // exists: refused
        {"Ins\n\"bad name\"\nEnter\nEnter\nEsc\n", "", {}},       // no 8.3 name
        {"Ins\n\"abc\"\nEsc\nEsc\n", "", {}},                     // typing cancelled
        {"\"p\"\nDown\nEnter\n", "prtform ELM.ERC\nformfill OAK.ERC\n", {}},  // back in the selector after printing
        {"Del\n\"n\"\nEsc\n", "", {}},
        {"Del\n\"y\"\nEnter\n", "formfill OAK.ERC\n", {"home/DATA/ELM.ERC", "home/ADDENDA/ELM.ERA"}},
        {"F3\n", "", {}},
    };
    const fs::path bin = root / "bin";
    fs::copy_file(fs::path(ERC_BIN_DIR) / "pickfile", bin / "pickfile");
    const fs::path log = root / "log";
    write_script(bin / "FORMFILL", "echo \"formfill $*\" >> " + log.string() + "\n");
    write_script(bin / "PRTFORM", "echo \"prtform $*\" >> " + log.string() + "\n");
    const std::string ini =
        "[drives]\nC = home\nP = bin\n[environment]\nPATH = P:\\\n"
        "[directories]\ndata = C:\\DATA\\\naddenda = C:\\ADDENDA\\\nprog = P:\\\nprint = P:\\\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Some cases create or delete reports, so each one starts from the same fresh set of
        // files.
        fs::remove_all(root / "home");
        fs::create_directories(root / "home" / "DATA");
        fs::create_directories(root / "home" / "ADDENDA");
        // NOTE.TXT falls between ELM and OAK by name, so the case where one Down reaches OAK.ERC
        // also shows that it is not offered there.
        for (const char* f : {"home/DATA/ELM.ERC", "home/DATA/OAK.ERC", "home/DATA/NOTE.TXT", "home/ADDENDA/ELM.ERA",
                              "home/ADDENDA/OAK.ERA"})
            write_text(root / f, "report");
        fs::remove(log);
        write_text(root / "keys", c.keys);
        EXPECT_EQ(run_tshell(ini), 0);
        EXPECT_EQ(fs::exists(log) ? read_text(log) : "", c.log);
        for (const char* f : {"home/DATA/ELM.ERC", "home/DATA/OAK.ERC", "home/ADDENDA/ELM.ERA", "home/ADDENDA/OAK.ERA"}) {
            const bool deleted = std::find(c.gone.begin(), c.gone.end(), f) != c.gone.end();
            EXPECT_EQ(fs::exists(root / f), !deleted) << f;
        }
    }
}

TEST_F(tshell_program, pickfile_outside_tshell_refuses) {
    write_text(root / "keys", "Enter\n");
    std::vector<std::string> e = env;
    e.push_back("TSHELL_SEG=");
    EXPECT_EQ(run(std::string(ERC_BIN_DIR) + "/pickfile", {}, e, root), 1);
}

TEST_F(tshell_program, files_are_removed_when_tshell_is_stopped) {
    for (const char* sig : {"TERM", "HUP", "INT"}) {
        SCOPED_TRACE(sig);
        // The parent of the script is tshell, so the signal reaches it while a program is running.
        write_script(root / "bin" / "pickfile", std::string("kill -") + sig + " $PPID\n");
        const std::string ini = "[drives]\nC = home\nP = bin\n[environment]\nPATH = P:\\\n[directories]\ndata = C:\\DATA\\\n";
        EXPECT_GT(run_tshell(ini), 128);
        EXPECT_TRUE(runtime_is_empty());
    }
}
