#pragma once

namespace vt::engine {
struct EngineContext;
}

extern "C" {
// The app's entry (the app's `main`), exported by data/app.so under the name vt::engine::
// kAppEntrySymbol. The engine calls it once, on the UI thread, from the event loop after the host
// has registered its plug-ins and before the engine renders its first frame.
//
// `argv` holds `argc` NUL-terminated UTF-8 texts: the launch arguments (without the program
// name), valid during the call. `context` stays valid while the engine lives. The entry should not
// let an exception escape; the engine logs one that does and keeps running.
typedef void VtAppEntryFunction(int argc, const char* const* argv,
                                vt::engine::EngineContext* context);
}

// Marks the definition of the app's entry, which must be exported from app.so:
//   VT_APP_ENTRY void vt_app_main(int argc, const char* const* argv, vt::engine::EngineContext* c)
#define VT_APP_ENTRY extern "C" __attribute__((visibility("default")))

namespace vt::engine {

// The symbol of the app's default entry.
inline constexpr const char* kAppEntrySymbol = "vt_app_main";

}  // namespace vt::engine
