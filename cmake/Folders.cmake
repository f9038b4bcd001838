# One library per top-level folder, one GoogleTest executable per folder's tests/.
# Sources are collected from the folder tree so that adding a file needs no list edit.

# A target's headers are included by their path from the repository root ("core/RefObject.h"), but
# its include path holds only its own folders: an include root of its own in the build tree with a
# link per folder. A folder thus sees the headers of the libraries it links and no others. The
# folders follow the scope, as paths from the repository root.
function(tam_expose_folders target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# EXCLUDE names sub-folders (relative to the folder) whose sources belong to other targets; FOLDERS
# the folders the library exposes (paths from the repository root), by default its own folder.
function(tam_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE_DEPENDS;EXCLUDE;FOLDERS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # Matched below the folder only: the checkout itself may lie in a folder named tests.
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/(.*/)?tests/")
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
  endforeach()
  if(NOT ARG_FOLDERS)
    file(RELATIVE_PATH ARG_FOLDERS ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_library(${name})
  tam_expose_folders(${name} PUBLIC ${ARG_FOLDERS})
  tam_source_groups(${name} 32 ${ARG_FOLDERS} SOURCES ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()

# A target's sources compile in groups, one translation unit per group, so that the standard
# library's, the project's and GoogleTest's headers are parsed, and their inline functions compiled,
# once per group rather than once per file (a cold build takes about half the time). A file's group
# follows from a hash of its path, and the number of groups is the power of two nearest above the
# file count over PER_GROUP: a target that grows splits its groups without joining files that were
# apart, so the compiler cache keeps hitting, and a clash between two files' file-local names shows
# up when the second of them is added. The group files include the sources by their path from the
# repository root, through the target's own include root (FOLDERS, the folders that it exposes, hold
# every source), so the compiler cache serves every clone alike. A file-local name is thus unique in
# its folder's group, not only in its file. ROOT is the tree the paths start from, by default the
# repository (the fuzz build groups its converted copy of the sources alike).
function(tam_source_groups target per_group)
  cmake_parse_arguments(ARG "" "ROOT" "SOURCES" ${ARGN})
  if(NOT ARG_ROOT)
    set(ARG_ROOT ${PROJECT_SOURCE_DIR})
  endif()
  set(folders ${ARG_UNPARSED_ARGUMENTS})
  list(LENGTH ARG_SOURCES count)
  math(EXPR wanted "${count} / ${per_group}")
  set(groups 1)
  while(groups LESS wanted)
    math(EXPR groups "${groups} * 2")
  endwhile()
  set(unit_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups)
  foreach(source ${ARG_SOURCES})
    file(RELATIVE_PATH path ${ARG_ROOT} ${source})
    set(reachable FALSE)
    foreach(folder ${folders})
      string(FIND "${path}" "${folder}/" at)
      if(at EQUAL 0)
        set(reachable TRUE)
      endif()
    endforeach()
    if(NOT reachable)
      message(FATAL_ERROR "${path} of ${target} lies outside the folders it exposes: ${folders}")
    endif()
    string(MD5 hash ${path})
    string(SUBSTRING ${hash} 0 8 hash)
    math(EXPR group "0x${hash} % ${groups}")
    string(APPEND group_${group} "#include \"${path}\"\n")
  endforeach()
  set(units)
  foreach(group RANGE 1 ${groups})
    math(EXPR group "${group} - 1")
    if(DEFINED group_${group})
      # Written only when the group changes, so that the other groups do not compile again.
      file(CONFIGURE OUTPUT ${unit_dir}/group_${group}.cpp CONTENT "${group_${group}}" @ONLY)
      list(APPEND units ${unit_dir}/group_${group}.cpp)
    endif()
  endforeach()
  set_source_files_properties(${ARG_SOURCES} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${units} ${ARG_SOURCES})
  # A type in a file's anonymous namespace may be used by a class of the same file, which the
  # compiler, seeing the file as included, would otherwise take for a header's.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

function(tam_folder_tests name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  # The support every test program links is built once, as tam_test_support.
  list(TRANSFORM TAM_TEST_SUPPORT_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE support)
  list(REMOVE_ITEM sources ${support})
  # The tests against a heavy reference library are a program of their own (tam_reference_tests).
  list(FILTER sources EXCLUDE REGEX "/tests/reference/")
  # The tools of the tests that drive the programs' processes are programs of their own.
  list(FILTER sources EXCLUDE REGEX "/tests/process/")
  set(target ${name}_tests)
  add_executable(${target})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  tam_expose_folders(${target} PRIVATE ${folder}/tests)
  tam_source_groups(${target} 32 ${folder}/tests SOURCES ${sources})
  tam_test_program(${name} ${target} ${name} ${ARG_DEPENDS})
endfunction()

# The folder's tests/reference/ sources, which compare the folder's code with an independent
# reference library: their own program, so that the library's heavy headers are read by it alone.
# LIBRARIES are the reference's targets; no library or program of the project links them.
function(tam_reference_tests name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBRARIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/reference/*.cpp)
  set(target ${name}_reference_tests)
  add_executable(${target} ${sources})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  tam_expose_folders(${target} PRIVATE ${folder}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
  tam_test_program(${name}_reference ${target} ${name} ${ARG_DEPENDS})
endfunction()

# The test program's options, the libraries it tests (the remaining arguments) and its test entry.
function(tam_test_program name target)
  # The tests drive the libraries' optimised code; their own code compiles fastest unoptimised.
  target_compile_options(${target} PRIVATE -O0)
  target_link_libraries(${target} PRIVATE ${ARGN} tam_test_support)
  # One process per test program, so that the toolkit and the language libraries are loaded once;
  # the brief output shows the failures only. A program that hangs fails after the time limit.
  add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
  # In a sanitized tree the leak checker passes over the desktop libraries' own caches only,
  # undefined behaviour ends the program with the stack that led to it, and shared objects still
  # alive at its end fail it (a debug build's check).
  set_tests_properties(${name} PROPERTIES LABELS ${name} TIMEOUT 900 ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/platform/tests/ToolkitLeaks.supp;UBSAN_OPTIONS=print_stacktrace=1;TAM_FAIL_ON_LIVE_OBJECTS=1")
endfunction()
