# Tests of the open-high-school student import: lists, the grid, the save and its refusals.
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AcikLiseTest.cpp
)
