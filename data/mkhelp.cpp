// mkhelp: compiles the readable help screens into the help file (8-byte screen header, then 25x80 character and colour-number pairs).
//
// Usage: mkhelp OUTPUT SCREEN0.txt [SCREEN1.txt ...]
// Each source file is one screen of at most 25 lines of at most 80 cells,
// in UTF-8 (box characters become their CP437 bytes). "{N}" with N a hex
// digit switches to colour number N for the rest of the line, "{{" is a
// "{". Every line starts in colour 11, the page background, and is padded
// with blanks to 80 cells; missing lines are blank.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "host/cp437.h"

namespace {

constexpr int rows = 25, cols = 80;
constexpr unsigned char background = 11;

struct screen_error {
    std::string what;
};

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// One source line into 80 cells of character and colour number.
void compile_line(const std::string& line, std::string& cells) {
    unsigned char colour = background;
    std::string text;  // CP437 bytes and their colours, built run by run
    std::string colours;
    std::string run;
    auto flush = [&] {
        std::string bytes;
        if (!host::utf8_to_cp437(run, bytes)) throw screen_error{"a character the PC cannot show"};
        text += bytes;
        colours.append(bytes.size(), static_cast<char>(colour));
        run.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '{') {
            run.push_back(line[i]);
            continue;
        }
        if (i + 1 < line.size() && line[i + 1] == '{') {
            run.push_back('{');
            ++i;
            continue;
        }
        if (i + 2 >= line.size() || hex_value(line[i + 1]) < 0 || line[i + 2] != '}')
            throw screen_error{"a \"{\" that is neither \"{{\" nor a colour \"{N}\""};
        flush();
        colour = static_cast<unsigned char>(hex_value(line[i + 1]));
        i += 2;
    }
    flush();
    if (text.size() > static_cast<std::size_t>(cols)) throw screen_error{"more than 80 cells"};
    for (std::size_t c = 0; c < static_cast<std::size_t>(cols); ++c) {
        cells.push_back(c < text.size() ? text[c] : ' ');
        cells.push_back(static_cast<char>(c < text.size() ? colours[c] : background));
    }
}

std::string compile_screen(const std::string& path, int number) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw screen_error{"cannot be read"};
    // Eight bytes the readers skip: a name and the screen number.
    const int n = number % 100;
    std::string screen = "ERCHLP";
    screen += static_cast<char>('0' + n / 10);
    screen += static_cast<char>('0' + n % 10);
    std::string line;
    int row = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (++row > rows) throw screen_error{"more than 25 lines"};
        try {
            compile_line(line, screen);
        } catch (const screen_error& e) {
            throw screen_error{"line " + std::to_string(row) + ": " + e.what};
        }
    }
    for (; row < rows; ++row) compile_line("", screen);
    return screen;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: mkhelp OUTPUT SCREEN0.txt [SCREEN1.txt ...]\n";
        return 2;
    }
    std::string file;
    for (int i = 2; i < argc; ++i) {
        try {
            file += compile_screen(argv[i], i - 2);
        } catch (const screen_error& e) {
            std::cerr << "mkhelp: " << argv[i] << ": " << e.what << "\n";
            return 1;
        }
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    out.close();
    if (!out) {
        std::cerr << "mkhelp: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
