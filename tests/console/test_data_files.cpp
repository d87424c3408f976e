// The help and map files as the build lays them out for an install.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// A missing file fails the check but still returns an empty string, so callers need their own size
// or content assertions before they index into the result.
std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path << " missing: build the erc_data target";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(data_files, help_file_has_every_topic_the_programs_ask_for) {
    const std::string hlp = read_all(ERC_DATA_DIR "/FORM.HLP");
    // An 8-byte header and 2000 pairs of character and colour, one for each cell of an 80 by 25
    // screen: 8 + 2 * 2000 = 4008.
    constexpr std::size_t screen = 4008;
    ASSERT_EQ(hlp.size() % screen, 0u);
    ASSERT_EQ(hlp.size() / screen, 9u);  // topics 0-8
    for (std::size_t s = 0; s < 9; ++s) {
        SCOPED_TRACE(s);
        const std::string header = hlp.substr(s * screen, 8);
        EXPECT_EQ(header, "ERCHLP0" + std::to_string(s));
        bool text = false;
        for (std::size_t i = 8; i < screen; i += 2) {
            const auto ch = static_cast<unsigned char>(hlp[s * screen + i]);
            EXPECT_LT(static_cast<unsigned char>(hlp[s * screen + i + 1]), 16) << "colour numbers only";
            EXPECT_GE(ch, 32) << "no control characters on a help screen";
            text = text || ch != ' ';
        }
        EXPECT_TRUE(text);
    }
}

TEST(data_files, map_file_gives_the_release_version_after_ctrl_z) {
    const std::string map = read_all(ERC_DATA_DIR "/ERC_MAP.FMI");
    // Ctrl-Z is the DOS end-of-text mark; the lines of interest lie behind it.
    const auto eof = map.find('\x1A');
    ASSERT_NE(eof, std::string::npos);
    ASSERT_LT(eof + 1, map.size());
    EXPECT_EQ(map[eof + 1], '1');
    std::string rest = map.substr(eof + 1), line;
    std::size_t pos = 0;
    // After the loop line holds the eighth line behind the mark, the version. If the lines run
    // out, pos stays at the end and line becomes empty, which the count of points below then
    // catches.
    for (int i = 1; i <= 8; ++i) {
        const auto nl = rest.find('\n', pos);
        line = rest.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        EXPECT_LT(line.size(), i == 5 ? 245u : 255u);
        pos = nl == std::string::npos ? rest.size() : nl + 1;
    }
    // Drops the CR of a DOS line ending, which would otherwise fail the digit check.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A release version such as 1.63.01: digits and two points.
    int points = 0;
    for (char c : line) {
        if (c == '.') {
            ++points;
        } else {
            EXPECT_TRUE(c >= '0' && c <= '9') << line;
        }
    }
    EXPECT_EQ(points, 2) << line;
    EXPECT_LE(line.size(), 15u);
}

}  // namespace
