# Precompiled headers: the platform's base (strings, exceptions, archives, with the standard headers
# they bring), which nearly every translation unit includes, is parsed once per target instead of
# once per unit; test programs add GoogleTest. The set is kept small: a large precompiled header
# costs more to load into every unit than it saves. Named with angle brackets, so that the generated
# header is the same in every checkout and the compiler cache serves it across clones.
function(tam_precompile_headers target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  set(headers <platform/base/Archive.h> <platform/base/Exceptions.h> <platform/base/String.h>)
  if(ARG_TESTS)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
