// Heap and scratch allocation: stack order, and the save-then-exit-8 path when memory runs out.
#include <gtest/gtest.h>

#include <string>

#include "console/fatal.h"
#include "console/memory.h"

namespace {

// Thrown in place of ending the process, so that a test can look at the exit code and message of a
// stop.
struct stopped {
    int code;
    std::string message;
};

// The save handler gets nothing but its flag, so its results reach the tests through these
// variables. SetUp resets the count alone; last_retry has a meaning once saves is above 0.
int saves = 0;
bool last_retry = false;

void record_save(bool with_retry) {
    ++saves;
    last_retry = with_retry;
}
// Has to leave by an exception: returning from a noreturn function is undefined behaviour.
[[noreturn]] void throw_stop(int code, const std::string& message) { throw stopped{code, message}; }

class memory_test : public ::testing::Test {
protected:
    void SetUp() override {
        saves = 0;
        console::scratch_reset();
        console::set_save_report_handler(record_save);
        console::set_fatal_handler(throw_stop);
    }
    // Limit, mark and handlers hold for the whole process. The death test is outside this fixture
    // and needs the real exit, which a handler left in place would replace by a throw.
    void TearDown() override {
        console::set_heap_limit(0);
        console::set_main_loop_mark(false);
        console::set_save_report_handler(nullptr);
        console::set_fatal_handler(nullptr);
        console::scratch_reset();
    }
};

TEST_F(memory_test, alloc_and_free_and_clear) {
    char* p = static_cast<char*>(console::alloc_or_stop(100));
    ASSERT_NE(p, nullptr);
    p[99] = 'x';
    console::free_and_clear(p);
    EXPECT_EQ(p, nullptr);
    console::free_and_clear(p);  // a null variable is left alone
    // A request for 0 bytes still gives a pointer that is not null, so it cannot be mistaken for a
    // failure.
    void* zero = console::alloc_or_stop(0);
    EXPECT_NE(zero, nullptr);
    console::free_and_clear(zero);
}

TEST_F(memory_test, refused_allocation_saves_with_retry_then_stops_8) {
    // The main loop mark decides about the save: one with the mark set, none without it. The stop
    // with code 8 follows in both cases.
    const struct {
        bool main_loop;
        int saves;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        saves = 0;
        console::set_main_loop_mark(c.main_loop);
        console::set_heap_limit(1000);
        // A request equal to the limit is still granted.
        void* ok = console::alloc_or_stop(1000);
        console::free_and_clear(ok);
        try {
            console::alloc_or_stop(32768);
            ADD_FAILURE() << "allocation over the limit returned";
        } catch (const stopped& s) {
            EXPECT_EQ(s.code, 8);
            EXPECT_EQ(s.message, "\a\r\nMemory allocation error.\r\nmalloc()=0, size=32768\n");
        }
        EXPECT_EQ(saves, c.saves);
        if (c.saves) {
            EXPECT_TRUE(last_retry);
        }
    }
}

TEST_F(memory_test, scratch_blocks_come_in_stack_order) {
    char* a = console::scratch_alloc(10);
    char* b = console::scratch_alloc(20);
    char* c = console::scratch_alloc(30);
    // Blocks lie back to back with no padding for alignment, so a block of odd size shifts the
    // address of the next.
    EXPECT_EQ(b, a + 10);
    EXPECT_EQ(c, b + 20);
    EXPECT_EQ(*c, '\0');
    EXPECT_EQ(console::scratch_left(), console::scratch_size - 60);

    // Moves the top back to b: 50 of the 60 bytes become free, and the next block starts at b
    // again.
    console::scratch_release(b);  // c goes with it
    EXPECT_EQ(console::scratch_left(), console::scratch_size - 10);
    EXPECT_EQ(console::scratch_alloc(5), b);

    const char outside[4] = {};
    // Three releases that change nothing: a pointer outside the buffer, the top itself, and an
    // address above the top. The 10 + 5 bytes stay in use.
    console::scratch_release(outside);
    console::scratch_release(b + 5);  // the top itself: nothing used there
    console::scratch_release(a + 4000);
    EXPECT_EQ(console::scratch_left(), console::scratch_size - 15);

    console::scratch_reset();
    EXPECT_EQ(console::scratch_alloc(1), a);
}

TEST_F(memory_test, scratch_fills_exactly_then_overflows_with_one_save) {
    console::set_main_loop_mark(true);
    console::scratch_alloc(4000);
    char* last = console::scratch_alloc(96);
    EXPECT_EQ(console::scratch_left(), 0u);
    // The result is the address just past the buffer, so it must not be read or written.
    EXPECT_EQ(console::scratch_alloc(0), last + 96);  // no room, but no byte asked for
    try {
        console::scratch_alloc(1);
        ADD_FAILURE() << "scratch overflow returned";
    } catch (const stopped& s) {
        EXPECT_EQ(s.code, 8);
        EXPECT_EQ(s.message, "\a\r\nBuffer allocation error.\r\nget_buf()=0, size=1\n");
    }
    EXPECT_EQ(saves, 1);
    // Unlike the refused heap request, a scratch overflow saves without retry.
    EXPECT_FALSE(last_retry);
}

TEST(memory_death, scratch_overflow_ends_the_process_with_8) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    console::scratch_reset();
    console::scratch_alloc(100);
    // 100 + 4000 bytes exceed the 4096 of the buffer. The exit happens in a child process, so the
    // 100 bytes are still in use here and are reset below.
    EXPECT_EXIT(console::scratch_alloc(4000), ::testing::ExitedWithCode(8), "");
    console::scratch_reset();
}

}  // namespace
