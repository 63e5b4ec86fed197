# Tests of the document windows' frame: tick grids, select-all, heading sort, the Enter row,
# the students of the ticked combinations and the layouts' reading of the grid.
target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BelgeCercevesiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BelgeSorgulariTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/report/OnizlemeYakalama.h
)
