#include "console/colours.h"

#include "shell/block.h"

#include <array>

namespace console {
namespace {

// Without tshell there is no colour table, yet a program started for a test
// or by hand should still look like the system: a blue page, bright frames,
// yellow prompts and red message rows, with the roles of the colour numbers.
constexpr std::array<std::uint8_t, 16> default_scheme = {
    0x1F,  // 0  box titles: bright white on blue
    0x30,  // 1  mode indicators: black on cyan
    0x1A,  // 2  light green on blue
    0x1B,  // 3  frames and separators: light cyan on blue (shadow 0x31)
    0x17,  // 4  field prompts, page address: grey on blue
    0x1E,  // 5  current prompt, report name, questions: yellow on blue
    0x1F,  // 6  underlines, values not being edited: bright white on blue
    0x70,  // 7  values being typed: black on grey
    0x19,  // 8  light blue on blue
    0x4F,  // 9  messages: bright white on red
    0x2F,  // 10 bright white on green
    0x17,  // 11 blanking, page background: grey on blue
    0x1C,  // 12 light red on blue
    0x5F,  // 13 bright white on magenta
    0x0E,  // 14 yellow on black
    0x1F,  // 15 bright white on blue
};

}  // namespace

std::uint8_t default_colour_attr(int colour) { return default_scheme[colour & 0x0F]; }

std::uint8_t colour_attr(int colour) {
    const std::uint8_t* block = shell::block();
    if (!block) return default_colour_attr(colour);
    return block[shell::off::colors + (colour & 0x0F)];
}

std::uint8_t shadow_attr() {
    const unsigned a = colour_attr(3);
    return static_cast<std::uint8_t>(((a >> 4) | (a << 4)) & 0x7F);
}

}  // namespace console
