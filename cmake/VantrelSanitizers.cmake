# VT_SANITIZE=ON builds everything (our code, generated code and the tests) with AddressSanitizer
# and UndefinedBehaviorSanitizer. Any undefined behaviour found stops the program. The CI runs
# this build for the tests labelled `core_layers` (see tests/CMakeLists.txt) in a build folder of its own.
option(VT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(VT_SANITIZE)
  set(vt_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  # GCC's may-be-uninitialized analysis gives false alarms on instrumented code (moves of
  # std::optional<QString> inside coroutines among them); the normal build keeps the warning.
  add_compile_options(${vt_sanitize_flags} -O1 $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(${vt_sanitize_flags})
endif()
