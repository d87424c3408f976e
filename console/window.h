// console/window: the three-deep stack of saved screen areas behind pop-up windows.
#pragma once

namespace console {

constexpr int max_windows = 3;

// Saves the hardware cursor and the cells of the area for the next depth.
// A fourth nested window ends the program: "Window Buffer Exceeded", exit 1.
void open_window(int top, int left, int bottom, int right);
// Restores the cursor and cells of the innermost window. Windows close in the
// reverse order of opening, with the same area.
void close_window(int top, int left, int bottom, int right);
int window_depth();

// A window that closes itself when the scope ends.
class scoped_window {
public:
    scoped_window(int top, int left, int bottom, int right);
    ~scoped_window();
    scoped_window(const scoped_window&) = delete;
    scoped_window& operator=(const scoped_window&) = delete;

private:
    int top_, left_, bottom_, right_;
};

}  // namespace console
