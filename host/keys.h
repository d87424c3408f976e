// host/keys: keyboard input as 16-bit BIOS key codes, from the terminal or from a headless key script.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// Blocks until a key arrives (refreshing the screen first); headless mode
// takes the next script item and calls script_ended() when there is none.
// Print-screen (Alt-F12) and pending SIGHUP/SIGTERM are handled in here.
std::uint16_t read_key();
// True when a key is waiting (in headless mode only `ahead` items count).
bool key_available();
// Drops every waiting key.
void flush_keys();

// Seconds since midnight and the date, from ERC_NOW when set (timed waits
// then take no real time), else the clock.
struct dos_time { int year, month, day, hour, minute, second; };
dos_time now();
// Waits up to the seconds or until a key is waiting; no real time headless.
void wait_seconds_or_key(double seconds);

// Headless snaps, as the key script's snap/snapattr items write them.
void snap(bool with_attributes);

// Key names of the script language and the decoder of terminal input,
// exposed for tests: the code of a key name (0 when unknown), and the code
// of a terminal byte sequence (0 when incomplete or unknown).
std::uint16_t key_code_of_name(std::string_view name);
std::uint16_t decode_key_sequence(std::string_view bytes);

}  // namespace host
