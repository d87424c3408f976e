// The curses side of the terminal: changed cells painted as Unicode in PC colours, raw input with extended keys.
#define NCURSES_WIDECHAR 1
#include "host/display.h"

#include <clocale>
#include <curses.h>
#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cstring>
#include <vector>

#include "host/keycodes.h"
#include "host/terminal.h"

namespace host::display {
namespace {

// Mirrors the text screen held in video memory onto a curses terminal and reads the terminal's
// input. open starts curses, picks a colour scheme and looks up the extended key codes. paint then
// compares video memory with a shadow copy and sends the cells that differ, styled by style_of
// under that scheme. invalidate distrusts the shadow, so the next full paint sends the whole
// screen. Until open has succeeded, painting does nothing and read_input can return nothing but a
// unit put back.
SCREEN* screen = nullptr;
// What the terminal shows now; a cell is sent only when video memory differs.
std::array<std::uint8_t, screen_bytes> shown{};
// While false, paint sends the whole screen whatever shown holds. A completed paint sets it to
// true.
bool shown_valid = false;
// Keeps repeated paints from redrawing the request, and tells the first paint at a sufficient size
// that its text must be cleared.
bool showing_enlarge_request = false;
// The last visibility asked of curs_set (0, 1 or 2). The value -1 equals none of them, so the
// first paint after open sets the cursor.
int cursor_visibility = -1;
// A single slot for input put back. Kind 0 means empty, and a second unread_input before a read
// replaces the first.
int unread_kind = 0, unread_value = 0;

// The scheme fixes how colour pairs are numbered. set_up_colours and style_of must use the same
// formula for each value, or cells show the wrong colours.
enum class colour_scheme { none, small8, pairs8, pairs16 };
colour_scheme scheme = colour_scheme::none;

struct extended_key {
    int curses_code;
    std::uint16_t bios;
};
// curses assigns these codes at run time, so they cannot be case labels in bios_code_of_curses_key
// and are searched instead.
std::vector<extended_key> extended_keys;

// The program keeps the C locale for everything it does with its CP437
// bytes; only curses, which converts wide characters for the terminal,
// runs in the user's locale, and only for the duration of a call.
// A user without any locale setting (plain ASCII) most likely still sits
// at a UTF-8 terminal, and the line-drawing glyphs need more than ASCII.
locale_t user_locale() {
    // Built at the first call and kept for the life of the process. It may be null when neither
    // locale can be created, and locale_scope then switches nothing.
    static locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
        // This is the name glibc gives the plain ASCII codeset. If C.UTF-8 cannot be created
        // either, the ASCII locale stays in use.
        if (!l || std::strcmp(nl_langinfo_l(CODESET, l), "ANSI_X3.4-1968") == 0) {
            if (locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {
                if (l) freelocale(l);
                l = utf8;
            }
        }
        return l;
    }();
    return loc;
}

class locale_scope {
public:
    // uselocale changes the calling thread alone and returns the previous locale for the
    // destructor to restore. A null saved_ means there is nothing to undo.
    locale_scope() : saved_(user_locale() ? uselocale(user_locale()) : nullptr) {}
    ~locale_scope() {
        if (saved_) uselocale(saved_);
    }
    locale_scope(const locale_scope&) = delete;
    locale_scope& operator=(const locale_scope&) = delete;

private:
    locale_t saved_;
};

// PC colour numbers (blue is 1, red 4) to the ANSI order curses uses.
constexpr std::array<short, 8> ansi_of_pc = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                             COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

void set_up_colours() {
    scheme = colour_scheme::none;
    if (!has_colors() || start_color() == ERR) return;
    // Every cell of the screen names its colours; leaving pair 0 to the
    // terminal's defaults spares the colour switch that would otherwise
    // end each update (except where pair 0 must be light grey on black).
    if (COLOR_PAIRS > 64) use_default_colors();
    // 8 backgrounds times 16 foregrounds take pairs 1 to 128, so at least 129 must exist, counting
    // pair 0. Attribute 0x1E has bg 1 and fg 14: pair 1 + 16 + 14 = 31, bright yellow on blue.
    if (COLORS >= 16 && COLOR_PAIRS > 128) {
        scheme = colour_scheme::pairs16;
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < 16; ++fg)
                init_pair(static_cast<short>(1 + bg * 16 + fg), static_cast<short>(ansi_of_pc[fg & 7] + (fg & 8)),
                          ansi_of_pc[bg]);
    } else if (COLORS >= 8 && COLOR_PAIRS > 64) {
        scheme = colour_scheme::pairs8;
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < 8; ++fg)
                init_pair(static_cast<short>(1 + bg * 8 + fg), ansi_of_pc[fg], ansi_of_pc[bg]);
    } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
        // Pair 0 cannot be changed and is light grey on black: number the
        // pairs so that exactly that combination falls on it.
        scheme = colour_scheme::small8;
        // The number is 0 for bg 0 with fg 7, the combination pair 0 already shows, so init_pair
        // is skipped for it. White on blue gets 1 * 8 + 0 = 8.
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < 8; ++fg)
                if (int p = bg * 8 + (7 - fg)) init_pair(static_cast<short>(p), ansi_of_pc[fg], ansi_of_pc[bg]);
    }
}

// Bits 0-3 are the foreground, bits 4-6 the background and bit 7 blinking, which is why there are
// only eight backgrounds.
void style_of(std::uint8_t a, attr_t& attrs, short& pair) {
    const int fg = a & 0x0F, bg = (a >> 4) & 0x07;
    attrs = (a & 0x80) ? A_BLINK : A_NORMAL;
    switch (scheme) {
        case colour_scheme::pairs16:
            pair = static_cast<short>(1 + bg * 16 + fg);
            // Returns early because these pairs already hold the bright colours; the bold added
            // below would apply brightness twice.
            return;
        case colour_scheme::pairs8:
            pair = static_cast<short>(1 + bg * 8 + (fg & 7));
            break;
        case colour_scheme::small8:
            pair = static_cast<short>(bg * 8 + (7 - (fg & 7)));
            break;
        case colour_scheme::none:
            // The monochrome adapter's reading of the same bytes.
            pair = 0;
            // 0x70 becomes reverse video, and 0x09, whose fg is 9 rather than 1, becomes bold
            // without underline.
            if (bg != 0) attrs |= A_REVERSE;
            else if (fg == 1) attrs |= A_UNDERLINE;
            break;
    }
    // With eight foregrounds, bold stands in for brightness: 0x0C under pairs8 is pair 1 + 0 + 4 =
    // 5 with A_BOLD.
    if (fg & 8) attrs |= A_BOLD;
}

void resolve_extended_keys() {
    static constexpr struct {
        const char* name;
        std::uint16_t bios;
    } names[] = {
        {"kLFT5", key::ctrl_left}, {"kRIT5", key::ctrl_right}, {"kHOM5", key::ctrl_home},
        {"kEND5", key::ctrl_end},  {"kPRV5", key::ctrl_pgup},  {"kNXT5", key::ctrl_pgdn},
    };
    extended_keys.clear();
    for (const auto& n : names) {
        // tigetstr reads the entry newterm loaded, so this must run after it. It gives null for an
        // absent string and -1 for a name that is no string capability. key_defined gives a
        // positive code only for a sequence bound to a key.
        const char* seq = tigetstr(n.name);
        if (!seq || seq == reinterpret_cast<char*>(-1)) continue;
        int code = key_defined(seq);
        if (code > 0) extended_keys.push_back({code, n.bios});
    }
}

void draw_enlarge_request() {
    werase(stdscr);
    // The text is cut at the terminal's width. The count must not go negative, since curses takes
    // -1 as the whole string.
    mvwaddnstr(stdscr, 0, 0, "Please enlarge the terminal to at least 80x25", COLS > 0 ? COLS : 0);
    curs_set(0);
    cursor_visibility = 0;
    wnoutrefresh(stdscr);
    doupdate();
}

}  // namespace

bool open(std::FILE* out, std::FILE* in, const char* term_name) {
    if (screen) return true;
    locale_scope scope;
    screen = newterm(term_name, out, in);
    if (!screen) return false;
    set_term(screen);
    // In raw mode Ctrl-C, Ctrl-Z and the like arrive as characters instead of raising signals.
    raw();
    noecho();
    // Keeps Enter arriving as a carriage return instead of being turned into a newline.
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    // Without this, writing the bottom right cell could scroll the whole screen up.
    scrollok(stdscr, FALSE);
    // After an Escape character curses waits 25 ms for the rest of a key sequence before it
    // reports a lone Escape.
    set_escdelay(25);
    set_up_colours();
    resolve_extended_keys();
    shown_valid = false;
    showing_enlarge_request = false;
    cursor_visibility = -1;
    unread_kind = 0;
    return true;
}

bool is_open() { return screen != nullptr; }

void close() {
    if (!screen) return;
    {
        // The inner block restores the previous locale once curses has finished. Clearing screen
        // then turns the other functions into no-ops and lets open start again.
        locale_scope scope;
        endwin();
        delscreen(screen);
    }
    screen = nullptr;
}

void suspend() {
    if (!screen) return;
    locale_scope scope;
    endwin();
}

void resume() {
    if (!screen) return;
    // No call re-enters curses mode explicitly: the doupdate inside paint does that after an
    // endwin.
    invalidate();
    paint();
}

void invalidate() {
    shown_valid = false;
    // curses keeps its own picture of the terminal and skips what it believes unchanged, so
    // resetting shown_valid alone would not repaint everything. clearok makes the next refresh
    // start from a cleared screen.
    if (screen) clearok(curscr, TRUE);
}

bool too_small() { return screen && (LINES < screen_rows || COLS < screen_cols); }

void paint() {
    if (!screen) return;
    locale_scope scope;
    if (too_small()) {
        if (!showing_enlarge_request) draw_enlarge_request();
        showing_enlarge_request = true;
        shown_valid = false;
        return;
    }
    if (showing_enlarge_request) {
        showing_enlarge_request = false;
        werase(stdscr);
        clearok(curscr, TRUE);
        shown_valid = false;
    }
    const std::uint8_t* v = video();
    for (int r = 0; r < screen_rows; ++r) {
        for (int c = 0; c < screen_cols; ++c) {
            // A cell is two bytes, character then attribute. With 80 columns, row 2, column 5
            // starts at (2 * 80 + 5) * 2 = 330.
            const std::size_t i = static_cast<std::size_t>(r * screen_cols + c) * 2;
            if (shown_valid && shown[i] == v[i] && shown[i + 1] == v[i + 1]) continue;
            shown[i] = v[i];
            shown[i + 1] = v[i + 1];
            attr_t attrs;
            short pair = 0;
            style_of(v[i + 1], attrs, pair);
            const wchar_t glyph[2] = {static_cast<wchar_t>(cp437_to_unicode(v[i])), L'\0'};
            cchar_t cc;
            setcchar(&cc, glyph, attrs, pair, nullptr);
            mvwadd_wch(stdscr, r, c, &cc);
        }
    }
    shown_valid = true;
    int row, col;
    get_hw_cursor(row, col);
    const cursor_kind kind = hw_cursor_kind();
    const int visibility = kind == cursor_kind::hidden ? 0 : kind == cursor_kind::line ? 1 : 2;
    if (visibility != cursor_visibility) {
        // Some terminals have no very visible cursor, so the normal one is tried. The request is
        // still recorded as 2, which avoids retrying at each paint.
        if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
        cursor_visibility = visibility;
    }
    // Must follow the cell loop, because writing a cell moves the curses cursor.
    wmove(stdscr, row, col);
    wnoutrefresh(stdscr);
    doupdate();
}

void bell() {
    if (!screen) return;
    beep();
}

int read_input(int timeout_ms, int& value) {
    // Checked before screen, so a unit put back is delivered even when curses is closed.
    if (unread_kind) {
        const int kind = unread_kind;
        unread_kind = 0;
        value = unread_value;
        return kind;
    }
    if (!screen) return 0;
    wint_t ch = 0;
    int rc;
    {
        locale_scope scope;
        wtimeout(stdscr, timeout_ms);
        rc = wget_wch(stdscr, &ch);
    }
    if (rc == ERR) return 0;
    // A resize returns 0 even with a timeout of -1, so a waiting caller must be ready to ask
    // again. value is left unchanged.
    if (rc == KEY_CODE_YES && ch == KEY_RESIZE) {
        invalidate();
        paint();
        return 0;
    }
    value = static_cast<int>(ch);
    return rc == KEY_CODE_YES ? 2 : 1;
}

void unread_input(int kind, int value) {
    unread_kind = kind;
    unread_value = value;
}

unsigned bios_code_of_curses_key(int k) {
    if (k >= KEY_F(1) && k <= KEY_F(60)) {
        // Keys are numbered in groups of twelve: plain, Shift, Ctrl, Ctrl-Shift, Alt. KEY_F(27)
        // gives group 2 and fn 3, which is Ctrl-F3. The limit of 60 keeps group at 4 or less,
        // inside the two tables.
        const int n = k - KEY_F0;
        const int group = (n - 1) / 12, fn = (n - 1) % 12 + 1;
        static constexpr std::uint16_t f11[] = {key::f11, key::shift_f11, key::ctrl_f11, 0, key::alt_f11};
        static constexpr std::uint16_t f12[] = {key::f12, key::shift_f12, key::ctrl_f12, 0, key::alt_f12};
        if (fn == 11) return f11[group];
        if (fn == 12) return f12[group];
        switch (group) {
            case 0: return key::f(fn);
            case 1: return key::shift_f(fn);
            case 2: return key::ctrl_f(fn);
            case 4: return key::alt_f(fn);
            default: return 0;  // Ctrl-Shift: the PC had no such codes
        }
    }
    switch (k) {
        // Shifted cursor keys give the same BIOS code as the plain ones.
        case KEY_UP: case KEY_SR: return key::up;
        case KEY_DOWN: case KEY_SF: return key::down;
        case KEY_LEFT: case KEY_SLEFT: return key::left;
        case KEY_RIGHT: case KEY_SRIGHT: return key::right;
        case KEY_HOME: case KEY_SHOME: case KEY_A1: return key::home;
        case KEY_END: case KEY_SEND: case KEY_C1: return key::end;
        case KEY_PPAGE: case KEY_SPREVIOUS: case KEY_A3: return key::pgup;
        case KEY_NPAGE: case KEY_SNEXT: case KEY_C3: return key::pgdn;
        case KEY_IC: case KEY_SIC: return key::ins;
        case KEY_DC: case KEY_SDC: return key::del;
        case KEY_BTAB: return key::shift_tab;
        case KEY_BACKSPACE: return key::backspace;
        case KEY_ENTER: return key::enter;
        default: break;
    }
    for (const auto& e : extended_keys)
        if (e.curses_code == k) return e.bios;
    return 0;
}

}  // namespace host::display
