# Compiler settings shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Narrow literals are Windows-1252, as every file the programs read and write.
add_compile_options(-Wall -Wextra -Werror -fexec-charset=CP1252)
# The compiler collects its garbage once it has taken 256 MB, not from its first few: the grouped
# units take a tenth less time for a few hundred MB more each.
add_compile_options(--param=ggc-min-expand=100 --param=ggc-min-heapsize=262144)

# The invariants' checks (TAM_ASSERT, core/Assertion.h) in the debug and the sanitized builds, where
# the tests run; a Release build, the benchmarks' among them, leaves them out.
if(TAM_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_definitions(TAM_ASSERTIONS=1)
endif()

if(TAM_SANITIZE)
  # Line tables are all the sanitizers' reports need, and cheaper to build than full debug information.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=address,undefined)
endif()

# Shared libraries keep every translation unit, so classes that register themselves for
# creation by name are always present, and test executables link quickly.
set(BUILD_SHARED_LIBS ON)
# A library's calls and pointers to its own functions are bound when it is linked, not looked up by
# the loader at each start among all the loaded libraries' symbols.
add_link_options(-Wl,-Bsymbolic-functions)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
