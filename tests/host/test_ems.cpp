// Emulated expanded memory: presence, the page budget, mapping through the page frame, handles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "host/ems.h"

namespace {

// The page count comes from the environment, so a test picks one with use_pages before it touches
// the emulator. TearDown removes the setting so that it cannot reach the next test.
class ems : public ::testing::Test {
protected:
    // A null pointer unsets the variable. The reset has to follow the change, since it makes the
    // emulator take up the new count.
    void use_pages(const char* pages) {
        if (pages) setenv("ERC_EMS_PAGES", pages, 1);
        else unsetenv("ERC_EMS_PAGES");
        host::ems_reset();
    }
    void TearDown() override { use_pages(nullptr); }
};

TEST_F(ems, AbsentUnlessAPageCountIsGiven) {
    // Anything but a whole positive number means no expanded memory: 12x is refused, not read as
    // 12. The cast gives the list a single element type, which nullptr next to string literals
    // would not have.
    for (const char* setting : {static_cast<const char*>(nullptr), "", "0", "-4", "12x", "x"}) {
        use_pages(setting);
        EXPECT_FALSE(host::ems_present()) << (setting ? setting : "unset");
        int handle;
        EXPECT_EQ(host::ems_allocate(1, handle), host::ems_error::internal);
    }
    // A count that is too large is cut down to ems_max_pages instead of being refused.
    use_pages("99999");
    unsigned free_pages = 0, total = 0;
    ASSERT_EQ(host::ems_page_counts(free_pages, total), host::ems_error::ok);
    EXPECT_EQ(total, host::ems_max_pages);
}

TEST_F(ems, PageBudget) {
    use_pages("10");
    ASSERT_TRUE(host::ems_present());
    EXPECT_EQ(host::ems_status(), host::ems_error::ok);
    int a = -1, b = -1, c = -1;
    EXPECT_EQ(host::ems_allocate(0, a), host::ems_error::zero_pages);
    // Eleven pages exceed the total of 10. The third request for 4 further down would fit the
    // total, but only 10 - 4 - 4 = 2 pages are free, so it gets a different code.
    EXPECT_EQ(host::ems_allocate(11, a), host::ems_error::not_enough_total);
    ASSERT_EQ(host::ems_allocate(4, a), host::ems_error::ok);
    ASSERT_EQ(host::ems_allocate(4, b), host::ems_error::ok);
    EXPECT_NE(a, b);
    EXPECT_EQ(host::ems_allocate(4, c), host::ems_error::not_enough_free);
    unsigned free_pages = 0, total = 0;
    ASSERT_EQ(host::ems_page_counts(free_pages, total), host::ems_error::ok);
    EXPECT_EQ(free_pages, 2u);
    EXPECT_EQ(total, 10u);
    EXPECT_EQ(host::ems_deallocate(a), host::ems_error::ok);
    EXPECT_EQ(host::ems_deallocate(a), host::ems_error::bad_handle);
    // Releasing the first handle gave back 4 pages, so 2 + 4 = 6 can be allocated and nothing is
    // left.
    EXPECT_EQ(host::ems_allocate(6, c), host::ems_error::ok);
    ASSERT_EQ(host::ems_page_counts(free_pages, total), host::ems_error::ok);
    EXPECT_EQ(free_pages, 0u);
}

TEST_F(ems, MappedPagesKeepTheirContents) {
    use_pages("8");
    std::uint8_t* frame = nullptr;
    ASSERT_EQ(host::ems_page_frame(frame), host::ems_error::ok);
    int h = -1, other = -1;
    ASSERT_EQ(host::ems_allocate(3, h), host::ems_error::ok);
    ASSERT_EQ(host::ems_allocate(1, other), host::ems_error::ok);
    // All three pages are filled through window 0, so a page must keep its bytes when the next one
    // replaces it. Pages 0, 1 and 2 end up holding a, b and c.
    for (unsigned page = 0; page < 3; ++page) {
        ASSERT_EQ(host::ems_map(h, page, 0), host::ems_error::ok);
        std::memset(frame, 'a' + page, host::ems_page_bytes);
    }
    // Logical page numbers belong to a handle: page 0 here is not page 0 of h, and the z bytes
    // must not show up in any page of h.
    ASSERT_EQ(host::ems_map(other, 0, 0), host::ems_error::ok);
    std::memset(frame, 'z', host::ems_page_bytes);
    // The same logical page seen through another window is the same memory.
    ASSERT_EQ(host::ems_map(h, 1, 3), host::ems_error::ok);
    EXPECT_EQ(frame[3 * host::ems_page_bytes], 'b');
    EXPECT_EQ(frame[4 * host::ems_page_bytes - 1], 'b');
    frame[3 * host::ems_page_bytes] = 'B';
    // Page 1 was just changed through window 3, and window 2 must show that change at once.
    ASSERT_EQ(host::ems_map(h, 1, 2), host::ems_error::ok);
    EXPECT_EQ(frame[2 * host::ems_page_bytes], 'B');
    ASSERT_EQ(host::ems_map(h, 0, 1), host::ems_error::ok);
    EXPECT_EQ(frame[host::ems_page_bytes], 'a');
    ASSERT_EQ(host::ems_map(h, 2, 1), host::ems_error::ok);
    EXPECT_EQ(frame[host::ems_page_bytes], 'c');
    ASSERT_EQ(host::ems_map(other, 0, 1), host::ems_error::ok);
    EXPECT_EQ(frame[host::ems_page_bytes], 'z');
}

TEST_F(ems, BadArgumentsAreRefused) {
    use_pages("4");
    int h = -1;
    ASSERT_EQ(host::ems_allocate(2, h), host::ems_error::ok);
    struct map_case {
        int handle;
        unsigned logical;
        int physical;
        int status;
    };
    // The handle owns 2 pages, so logical page 2 is one past its end, and the windows run from 0
    // to 3. ems_unmap is accepted in place of a page number.
    const map_case cases[] = {
        {h, 2, 0, host::ems_error::bad_logical_page},
        {h, 0, 4, host::ems_error::bad_physical_page},
        {h, 0, -1, host::ems_error::bad_physical_page},
        {h + 1, 0, 0, host::ems_error::bad_handle},
        {-1, 0, 0, host::ems_error::bad_handle},
        {1000, 0, 0, host::ems_error::bad_handle},
        {h, host::ems_unmap, 0, host::ems_error::ok},
        {h, 1, 0, host::ems_error::ok},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host::ems_map(c.handle, c.logical, c.physical), c.status) << c.handle << " " << c.logical << " " << c.physical;
    EXPECT_EQ(host::ems_deallocate(77), host::ems_error::bad_handle);
}

}  // namespace
