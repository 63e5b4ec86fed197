# Tests of the common pickers, the student picker and the core-owned reports.
target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SecimTestDestegi.h ${CMAKE_CURRENT_LIST_DIR}/SecimTestDestegi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TanimSecimiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AySecimiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KlasorSecimiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgrenciSecimiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaporlarTest.cpp
)
