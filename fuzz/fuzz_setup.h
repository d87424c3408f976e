// fuzz/fuzz_setup: a headless screen, a drive C: in a temporary directory and a shell segment, for fuzzing the file readers.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "form/screen_store.h"
#include "host/dospath.h"
#include "host/terminal.h"
#include "shell/block.h"
#include "shell/segment.h"

namespace fuzz_setup {

inline std::filesystem::path start() {
    char tmpl[] = "/tmp/erc_fuzz_XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    const std::filesystem::path root = tmpl;
    for (const char* d : {"DATA", "DEFAULTS", "ADDENDA"}) std::filesystem::create_directories(root / "c" / d);
    std::ofstream(root / "keys") << "# no keys\n";
    setenv("ERC_KEYS", (root / "keys").c_str(), 1);
    setenv("ERC_DRIVES", ("C=" + (root / "c").string()).c_str(), 1);
    unsetenv("ERC_EMS_PAGES");
    std::vector<std::uint8_t> seg(shell::segment_size, 0);
    seg[shell::seg_signature] = shell::signature_value;
    seg[shell::seg_program_id] = shell::program_id_formfill;
    const auto put = [&](std::size_t off, const std::string& s) {
        for (std::size_t i = 0; i < s.size(); ++i) seg[shell::seg_block + off + i] = static_cast<std::uint8_t>(s[i]);
    };
    put(shell::off::data_drive, "C:");
    put(shell::off::data_dir, "\\DATA\\");
    put(shell::off::defaults_drive, "C:");
    put(shell::off::defaults_dir, "\\DEFAULTS\\");
    put(shell::off::addenda_drive, "C:");
    put(shell::off::addenda_dir, "\\ADDENDA\\");
    put(shell::off::form_ext, "ERC");
    std::ofstream(root / "seg", std::ios::binary).write(reinterpret_cast<const char*>(seg.data()), static_cast<std::streamsize>(seg.size()));
    setenv("TSHELL_SEG", (root / "seg").c_str(), 1);
    host::dos_init();
    host::terminal_start();
    if (shell::check_shell(shell::program_id_formfill) != shell::shell_status::ok) std::abort();
    form::init_screen_store();
    return root;
}

inline void write_bytes(const std::filesystem::path& p, const std::uint8_t* data, std::size_t size) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz_setup
