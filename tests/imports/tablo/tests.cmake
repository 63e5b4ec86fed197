# Tests of the spreadsheet imports: column settings, the sheet scan, the student import.
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KolonAyarlariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgrenciTablosuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsletmeTablosuTest.cpp
)
# The attendance import: its sheets are written by libxlsxwriter.
target_sources(nuvri_imports_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DevamsizlikTablosuTest.cpp)
target_link_libraries(nuvri_imports_tests PRIVATE nuvri::lazy_xlsxwriter)
