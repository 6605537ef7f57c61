#pragma once

#include "platform/async/ui_thread.h"

// Debug-build checks of which thread runs a piece of code. A failed check prints what was expected
// and where ("thread check failed: ...") to standard error and aborts the process. Release builds
// (NDEBUG) compile them to nothing, without evaluating their argument.
//
//   VT_ASSERT_UI_THREAD()              the calling thread is the UI thread (the thread of the
//                                      application object)
//   VT_ASSERT_WORKER_THREAD(worker)    the calling thread is `worker`'s own thread, i.e.
//                                      worker.onWorkerThread() is true
//   VT_ASSERT_NOT_WORKER_THREAD(worker) the calling thread is not `worker`'s own thread

namespace vt::detail {

[[noreturn]] void threadCheckFailed(const char* expected, const char* function, const char* file,
                                    int line) noexcept;

}  // namespace vt::detail

#ifdef NDEBUG
#define VT_THREAD_CHECK(condition, expected) static_cast<void>(0)
#else
#define VT_THREAD_CHECK(condition, expected)                                                   \
  ((condition) ? static_cast<void>(0)                                                          \
               : ::vt::detail::threadCheckFailed(expected, static_cast<const char*>(__func__), \
                                                 __FILE__, __LINE__))
#endif

#define VT_ASSERT_UI_THREAD() VT_THREAD_CHECK(::vt::onUiThread(), "the UI thread")
#define VT_ASSERT_WORKER_THREAD(worker) \
  VT_THREAD_CHECK((worker).onWorkerThread(), "the worker's own thread")
#define VT_ASSERT_NOT_WORKER_THREAD(worker) \
  VT_THREAD_CHECK(!(worker).onWorkerThread(), "a thread other than the worker's own")
