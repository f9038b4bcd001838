# The layer rules of docs/architecture.md over every source file, and the check's own test on planted
# includes; both run with the other tests.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME LayerCheck.Sources
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check_layers.py --root ${PROJECT_SOURCE_DIR})
add_test(NAME LayerCheck.Rules
         COMMAND Python3::Interpreter -m unittest check_layers_test
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/scripts/tests)
# Leaves no byte-code beside the sources.
set_tests_properties(LayerCheck.Sources LayerCheck.Rules PROPERTIES
  LABELS layers
  ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
