# Tests of the spreadsheet imports: column settings, the sheet scan, the student import.
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KolonAyarlariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgrenciTablosuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsletmeTablosuTest.cpp
)
