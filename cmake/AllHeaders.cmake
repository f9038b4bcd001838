# Every header of the project in one translation unit, compiled with every build: two headers that
# define the same name (a class template, an inline function, a constant) clash here at once, instead
# of in the first file that happens to include both.
set(tam_all_headers "")
foreach(folder platform core geometry values sprache model dialogs timberlist app programs)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  list(SORT headers)
  foreach(header ${headers})
    string(APPEND tam_all_headers "#include \"${header}\"\n")
  endforeach()
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/AllHeaders.cpp CONTENT "${tam_all_headers}" @ONLY)
add_library(all_headers OBJECT ${CMAKE_BINARY_DIR}/AllHeaders.cpp)
# The union of the include paths: every library and the test framework of the tests' headers.
target_link_libraries(all_headers PRIVATE app timberlist sprache tamrc_core GTest::gtest)
