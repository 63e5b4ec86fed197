# Tests of the open-high-school student import: lists, the grid, the save and its refusals.
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AcikLiseTest.cpp
)
# The values of the open-high-school site's student pages.
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MaolSayfaBilgileriTest.cpp
)
