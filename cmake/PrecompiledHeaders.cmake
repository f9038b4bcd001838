# Precompiled headers: the standard library and the platform's base, which nearly every translation
# unit includes, are parsed once per target instead of once per unit. Named with angle brackets, so
# that the generated header is the same in every checkout and the compiler cache serves it across
# clones. Test programs add GoogleTest.
set(TAM_PRECOMPILED_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <map> <memory>
  <optional> <set> <string> <utility> <vector>
  <platform/base/Archive.h> <platform/base/Exceptions.h> <platform/base/File.h>
  <platform/base/String.h> <platform/base/Types.h>)

function(tam_precompile_headers target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  set(headers ${TAM_PRECOMPILED_HEADERS})
  if(ARG_TESTS)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
