// The screen store: values cut to their fields, swap file placement and layout, the cache and its eviction.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <numeric>

#include "console/numbers.h"
#include "form/bytes.h"
#include "form/screen_store.h"
#include "form/screens.h"
#include "host/ems.h"
#include "report_fixture.h"

namespace {

using report_test::read_file;
using report_test::report_files;
namespace fs = std::filesystem;

// Adds length + 1 for each field, the extra byte being the value's NUL. The budget tests use this
// as the cost of one loaded screen, so it leaves out the two-byte length words that the swap file
// adds. Fields of 52 and 1 characters count 53 + 2 = 55.
std::size_t screen_bytes(int screen) {
    std::size_t n = 0;
    for (const auto& f : form::screen_fields(screen)) n += f.length + 1u;
    return n;
}

TEST(FitValue, CutsTextAndGuardsNumbers) {
    struct fit_case {
        int type;
        int length;
        const char* value;
        const char* want;
    };
    // Leading blanks are dropped only when a number is too wide: "   12" becomes "12" in two
    // columns but stays whole in five. If the digits still don't fit, the field fills with stars,
    // as " 1234" does in three. Text types are cut from the right, so computed text "   12" leaves
    // three blanks. Length 0 gives an empty string even for a number.
    const fit_case cases[] = {
        {form::ftype::number, 3, "12345", "***"},
        {form::ftype::text, 3, "12345", "123"},
        {form::ftype::number, 2, "   12", "12"},
        {form::ftype::adjust, 2, "  -5", "-5"},
        {form::ftype::computed_number, 3, " 1234", "***"},
        {form::ftype::computed_text, 3, "   12", "   "},
        {form::ftype::number, 5, "   12", "   12"},
        {form::ftype::number, 0, "1", ""},
    };
    for (const fit_case& c : cases) {
        // Only type and length vary from case to case, so a different result comes from those two
        // and the value.
        form::field_record f{0, 0, "", static_cast<std::uint8_t>(c.type), 0, 0, static_cast<std::uint16_t>(c.length), 6, 0};
        EXPECT_EQ(form::fit_value(c.value, f), c.want) << c.type << " " << c.value;
    }
}

class screen_store : public report_files {};

TEST_F(screen_store, SwapFileGoesToTempElseTheReportsDirectory) {
    struct place_case {
        const char* temp;  // nullptr: TEMP not set
        const char* report;
        fs::path where;
    };
    // A trailing backslash on TEMP makes no difference. An unset TEMP, a missing directory or an
    // unusable drive falls back to the directory of the report, which for DEFAULTS.ERC is DEFAULTS
    // and not DATA.
    const place_case cases[] = {
        {"C:\\TEMP", "ELM12.ERC", "TEMP/ELM12.S$$"},
        {"C:\\TEMP\\", "ELM12.ERC", "TEMP/ELM12.S$$"},
        {nullptr, "ELM12.ERC", "DATA/ELM12.S$$"},
        {"C:\\MISSING", "ELM12.ERC", "DATA/ELM12.S$$"},
        {"Q:\\TEMP", "DEFAULTS.ERC", "DEFAULTS/DEFAULTS.S$$"},
    };
    // Each field takes a two-byte length word, its full length and a NUL, whatever the value
    // holds. A 52-character field therefore takes 2 + 52 + 1 = 55 bytes, and the file has its
    // final size as soon as it is created.
    std::uint64_t total = 0;
    for (int i = 0; i < form::screen_count(); ++i) total += 2 * form::screen_fields(i).size() + screen_bytes(i);
    for (const place_case& pc : cases) {
        SCOPED_TRACE(pc.where.string());
        if (pc.temp)
            setenv("ERC_ENV_TEMP", pc.temp, 1);
        else
            unsetenv("ERC_ENV_TEMP");
        // The store starts afresh after TEMP has been set for the case. The file is deleted at the
        // end because the first two cases share a path, and a leftover would let the second pass
        // without creating anything.
        form::init_screen_store();
        form::create_screen_swap_file(pc.report);
        ASSERT_TRUE(fs::exists(c / pc.where));
        EXPECT_EQ(fs::file_size(c / pc.where), total);
        form::delete_swap_files();
        EXPECT_FALSE(fs::exists(c / pc.where));
    }
}

TEST_F(screen_store, SlotHoldsLengthWordValueAndNul) {
    form::create_screen_swap_file("ELM12.ERC");
    const auto fields = form::screen_fields(0);
    std::vector<std::string> v(fields.size());
    v[0] = "Ann Smith";
    v[1] = "X";
    set_values(0, v);
    v[0] = "Al";
    set_values(0, v);  // a shorter value leaves the rest of the field's room as it was
    const std::string swap = read_file(c / "TEMP" / "ELM12.S$$");
    const auto* p = reinterpret_cast<const std::uint8_t*>(swap.data());
    // The length word counts the NUL too, so "Al" is stored as 3.
    EXPECT_EQ(form::get_le16(p), 3);
    EXPECT_EQ(swap.substr(2, 3), std::string("Al\0", 3));
    // Slots have a fixed size, so the second one starts after the whole room of the first and not
    // after its current value. With a first field of 52 characters that is offset 55.
    const std::size_t second = 2 + fields[0].length + 1u;
    EXPECT_EQ(form::get_le16(p + second), 2);
    EXPECT_EQ(swap.substr(second + 2, 2), std::string("X\0", 2));
    // Screens lie back to back in the file: screen 1 starts where the slots of screen 0 end.
    EXPECT_EQ(form::screen_at(1).swap_position, 2 * fields.size() + screen_bytes(0));
}

TEST_F(screen_store, ValuesSurviveUnloadAndReadThroughEveryBacking) {
    // The empty string runs the round trip through the swap file, while "8" sets up expanded
    // memory, in which case no swap file may appear.
    for (const char* ems : {"", "8"}) {
        SCOPED_TRACE(*ems ? "expanded memory" : "swap file");
        if (*ems) setenv("ERC_EMS_PAGES", ems, 1);
        // The reset comes after the variable is set and before the store starts, so that the store
        // finds the memory this pass asks for.
        host::ems_reset();
        form::init_screen_store();
        EXPECT_EQ(form::screens_in_ems(), *ems != '\0');
        form::create_screen_swap_file("ELM12.ERC");
        EXPECT_EQ(fs::exists(c / "TEMP" / "ELM12.S$$"), *ems == '\0');
        for (int s : {0, 13, form::screen_count() - 1}) {
            ASSERT_TRUE(form::read_screen(s));
            auto fields = form::screen_fields(s);
            // The write is bounded by the field's room, so short fields hold only the start of the
            // text: field 12 of screen 0 with one character would hold "1" out of "12-0".
            for (std::size_t i = 0; i < fields.size(); ++i)
                std::snprintf(fields[i].value, fields[i].length + 1u, "%zu-%d", i, s);
            ASSERT_TRUE(form::unload_screen(s));
            // Unloading takes the value buffers away, so pointers into them must not be kept. The
            // next read supplies new ones through the same field records.
            EXPECT_EQ(fields[0].value, nullptr);
            ASSERT_TRUE(form::read_screen(s));
            for (std::size_t i = 0; i < fields.size(); ++i) {
                char want[32];
                // The expected text is cut at the same place as the stored one, and also at the
                // size of the local buffer, which may be smaller than the field.
                std::snprintf(want, std::min<std::size_t>(sizeof want, fields[i].length + 1u), "%zu-%d", i, s);
                EXPECT_STREQ(fields[i].value, want) << "screen " << s << " field " << i;
            }
        }
        form::unload_all();
        form::delete_swap_files();
        unsetenv("ERC_EMS_PAGES");
        host::ems_reset();
    }
}

TEST_F(screen_store, ClearingGivesEmptyValuesAndFormattedZeros) {
    form::create_screen_swap_file("ELM12.ERC");
    int checked = 0;
    for (int s = 0; s < form::screen_count(); ++s) {
        std::vector<std::string> full;
        // Every value is filled to its full length, so anything that clearing leaves behind shows
        // up.
        for (const auto& f : form::screen_fields(s)) full.push_back(std::string(f.length, '9'));
        set_values(s, full);
        if (s % 2) {
            ASSERT_TRUE(form::read_screen(s));
        }  // loaded and unloaded screens alike
        form::clear_screen_values(s);
        const auto v = values_of(s);
        const auto fields = form::screen_fields(s);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (form::field_type(fields[i]) == form::ftype::computed_number) {
                // A cleared computed number is not empty: it holds zero as formatted for its own
                // length, colour and type.
                EXPECT_EQ(v[i], console::format_number(0.0, fields[i].length, fields[i].colour, fields[i].type));
                ++checked;
            } else {
                EXPECT_EQ(v[i], "") << s << " " << i;
            }
        }
        form::unload_screen(s);
    }
    // Without at least one computed number the branch above would never run, and the loop would
    // pass without checking the zeros.
    EXPECT_GT(checked, 0);
}

TEST_F(screen_store, MakeRoomEvictsRoundRobinAndNeverTheKeepList) {
    form::create_screen_swap_file("ELM12.ERC");
    // Room for the three screens 0, 1 and 2 and nothing more.
    form::set_value_budget(screen_bytes(0) + screen_bytes(1) + screen_bytes(2));
    for (int s : {0, 1, 2}) ASSERT_TRUE(form::read_screen(s));
    // Reading a screen doesn't evict others by itself. With the budget used up it returns false
    // and leaves the screen unloaded, so callers must make room first.
    EXPECT_FALSE(form::read_screen(3));
    EXPECT_FALSE(form::screen_at(3).loaded);

    // Screen lists hold numbers that count from 1, and 0 ends them; entry 1 is therefore screen 0.
    const int keep[] = {1, 0};  // screen 0
    form::make_room(keep, 3);
    EXPECT_TRUE(form::screen_at(0).loaded);
    EXPECT_FALSE(form::screen_at(1).loaded);
    // The first call passed over screen 0 and unloaded screen 1. The second finds screen 2 as the
    // only one it may still take.
    form::make_room(keep, 3);
    EXPECT_FALSE(form::screen_at(2).loaded);
    EXPECT_TRUE(form::screen_at(0).loaded);

    // The list loader makes room itself and keeps what its list holds.
    const int list[] = {1, 4, 5, 0};
    // Entries 1, 4 and 5 stand for screens 0, 3 and 4, and the budget is exactly their sum, so all
    // three must be loaded at once with nothing to spare.
    form::set_value_budget(screen_bytes(0) + screen_bytes(3) + screen_bytes(4));
    form::load_screen_list(list);
    for (int s : {0, 3, 4}) EXPECT_TRUE(form::screen_at(s).loaded) << s;
    EXPECT_LE(form::value_bytes_in_use(), form::value_budget());
}

TEST_F(screen_store, NothingToUnloadEndsTheProgram) {
    form::create_screen_swap_file("ELM12.ERC");
    form::set_value_budget(screen_bytes(0));
    ASSERT_TRUE(form::read_screen(0));
    const int keep[] = {1};
    // The only loaded screen is on the keep list, so nothing can be evicted and the program exits
    // with code 1. The call runs in a child process, which is why screen 0 can still be checked
    // here afterwards.
    EXPECT_EXIT(form::make_room(keep, 1), ::testing::ExitedWithCode(1), "");
    EXPECT_TRUE(form::screen_at(0).loaded);
}

TEST_F(screen_store, PageBlocksCountInTheBudget) {
    form::create_screen_swap_file("ELM12.ERC");
    form::set_value_budget(screen_bytes(0) + screen_bytes(1));
    ASSERT_TRUE(form::read_screen(0));
    ASSERT_TRUE(form::read_screen(1));
    const int keep[] = {1, 0};
    {
        // Two screens fill the budget, so the 100 bytes can only come from evicting screen 1, the
        // one not kept. The block counts as used until it goes out of scope; the inner braces end
        // its life before the last check.
        form::page_block block = form::alloc_for_page(100, keep, 0);
        EXPECT_NE(block.data(), nullptr);
        EXPECT_TRUE(form::screen_at(0).loaded);
        EXPECT_FALSE(form::screen_at(1).loaded);
        EXPECT_EQ(form::value_bytes_in_use(), screen_bytes(0) + 100);
    }
    EXPECT_EQ(form::value_bytes_in_use(), screen_bytes(0));
}

TEST_F(screen_store, ReportSizeCountsEveryValueAndItsNul) {
    form::create_screen_swap_file("ELM12.ERC");
    // A new report has 129 bytes that don't depend on the values, then one NUL per field. Computed
    // numbers add the text of their formatted zeros, because they are not empty even in a new
    // report.
    EXPECT_EQ(form::report_size(), 129 + static_cast<std::size_t>(form::body_field_count()) +
                                       [] {
                                           std::size_t zeros = 0;
                                           for (int s = 0; s < form::screen_count(); ++s)
                                               for (const auto& f : form::screen_fields(s))
                                                   if (form::field_type(f) == form::ftype::computed_number)
                                                       zeros += console::format_number(0.0, f.length, f.colour, f.type).size();
                                           return zeros;
                                       }());
    auto v = values_of(5);
    v[0] = "abc";
    set_values(5, v);
    ASSERT_TRUE(form::read_screen(6));
    std::strcpy(form::screen_fields(6)[0].value, "x");
    const std::size_t before = form::report_size();
    // The text is written straight into the loaded buffer without a call to the store, and the
    // size must still follow it: "x" to "xyz" adds 2. The first field of screen 6 needs room for
    // three characters.
    std::strcpy(form::screen_fields(6)[0].value, "xyz");
    EXPECT_EQ(form::report_size(), before + 2);
}

}  // namespace
