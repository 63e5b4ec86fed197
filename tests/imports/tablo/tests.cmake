# Tests of the spreadsheet imports: column settings, the sheet scan, the student import.
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KolonAyarlariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgrenciTablosuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsletmeTablosuTest.cpp
)
# The attendance import: its sheets are written by libxlsxwriter.
pkg_check_modules(TEST_TABLO_XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
target_sources(nuvri_imports_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DevamsizlikTablosuTest.cpp)
target_link_libraries(nuvri_imports_tests PRIVATE PkgConfig::TEST_TABLO_XLSXWRITER)
