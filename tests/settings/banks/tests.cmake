# Tests of the banks, their definitions window and the bank picker.
target_sources(nuvri_settings_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BankalarTest.cpp
)
