// host/doscmd_text: ECHO and SET; SET changes the DOS environment tshell carries (ERC_ENV_<NAME>).
#include "host/doscmd_builtins.h"
#include "host/strings.h"

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace host {
namespace {

constexpr std::string_view env_prefix = "ERC_ENV_";

bool blank(char c) { return c == ' ' || c == '\t'; }

constexpr std::string_view blanks = " \t";

std::string_view trim_left(std::string_view s) { return host::trim_left(s, blanks); }
std::string_view trim(std::string_view s) { return host::trim(s, blanks); }

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

int dos_echo(const dos_text& tail, dos_output& out) {
  std::string_view t = tail.chars;
  if (trim(t).empty()) {
    out.line("ECHO is on");
    return 0;
  }
  // The character that ended the word ECHO is no part of the text ("ECHO." is an empty line).
  std::string_view text = blank(t.front()) ? trim_left(t) : t.substr(1);
  std::string word = upper(trim(text));
  if (word == "ON" || word == "OFF") return 0;  // there is no echo to switch for one command line
  out.line(text);
  return 0;
}

int dos_set(const dos_text& tail, dos_output& out) {
  std::string_view t = trim_left(tail.chars);
  if (trim(t).empty()) {
    for (char** e = environ; e && *e; ++e)
      if (std::strncmp(*e, env_prefix.data(), env_prefix.size()) == 0) out.line(*e + env_prefix.size());
    return 0;
  }
  std::size_t eq = t.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    out.line("Syntax error");
    return 1;
  }
  // DOS kept the name upper case and the value as typed, blanks and all.
  std::string var = std::string(env_prefix) + upper(t.substr(0, eq));
  std::string value(t.substr(eq + 1));
  int rc = value.empty() ? unsetenv(var.c_str()) : setenv(var.c_str(), value.c_str(), 1);
  if (rc == 0) return 0;
  out.line("Syntax error");
  return 1;
}

}  // namespace host
