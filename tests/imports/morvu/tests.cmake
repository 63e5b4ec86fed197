# Tests of the Morvu imports: the shared folder, school list and filters, the student import
# and the monthly absence import (on the insurance engine's test school).
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MorvuTestVerisi.h ${CMAKE_CURRENT_LIST_DIR}/MorvuTestVerisi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MorvuOgrenciTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MorvuDevamsizlikTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/insurance/SigortaTestOrtami.h
  ${PROJECT_SOURCE_DIR}/tests/insurance/SigortaTestOrtami.cpp
  ${PROJECT_SOURCE_DIR}/tests/attendance/DevamTestOrtami.h
  ${PROJECT_SOURCE_DIR}/tests/attendance/DevamTestOrtami.cpp
)
