# Tests of the whole-year import from another program's data folder (on the insurance
# engine's test school).
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DigerProgramTestVerisi.h ${CMAKE_CURRENT_LIST_DIR}/DigerProgramTestVerisi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DigerProgramTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/insurance/SigortaTestOrtami.h
  ${PROJECT_SOURCE_DIR}/tests/insurance/SigortaTestOrtami.cpp
)
