#pragma once

#include <functional>

namespace vt {

// True on the thread that runs the application's event loop (the UI thread).
[[nodiscard]] bool onUiThread();

// Runs `f` on the UI thread: at once when called there, queued to its event loop otherwise.
void runOnUiThread(std::function<void()> f);

// Queues `f` to the UI thread's event loop even when called there.
void postToUiThread(std::function<void()> f);

}  // namespace vt
