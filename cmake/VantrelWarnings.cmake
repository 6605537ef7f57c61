# vt_warnings(target): the project's warning set, applied to our own targets only (code generated
# from protocol files is built without it). With VT_WERROR=ON (CI builds) a warning fails the build.
option(VT_WERROR "Treat warnings in our own code as errors" OFF)
# With VT_THREAD_SAFETY=ON (a Clang build; scripts/test.sh makes one under CI=true) the
# VT_GUARDED_BY / VT_REQUIRES annotations are checked by Clang's thread-safety analysis, and a
# finding fails the build.
option(VT_THREAD_SAFETY "Check the thread-safety annotations (Clang), findings as errors" OFF)
if(VT_THREAD_SAFETY AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VT_THREAD_SAFETY needs Clang (-DCMAKE_CXX_COMPILER=clang++)")
endif()

function(vt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wno-missing-field-initializers)
  if(VT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(VT_THREAD_SAFETY)
    target_compile_options(${target} PRIVATE -Wthread-safety -Werror=thread-safety
      -Wno-unknown-warning-option)
  endif()
endfunction()
