#pragma once

#include <functional>

class QWidget;

namespace quintara::app {

// Runs `then` once, when `window` has painted its first frame and the event loop has turned
// after it: the moment a player first sees the window, as a benchmark times it.
void whenFirstFrameShown(QWidget* window, std::function<void()> then);

} // namespace quintara::app
