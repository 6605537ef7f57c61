# vt_warnings(target): the project's warning set, applied to our own targets only (code generated
# from protocol files is built without it). With VT_WERROR=ON (CI builds) a warning fails the build.
option(VT_WERROR "Treat warnings in our own code as errors" OFF)

function(vt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wno-missing-field-initializers)
  if(VT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
