# Tests of the files, INI, system, error box, progress and Base64 helpers, and of the row merge.
target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IniFilesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileHelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ErrorBoxTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressHelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Base64Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFileWriterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemHelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SatirBirlestirmeTest.cpp
)
