# Tests of the text, date, amount-in-words and money helpers.
target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TextHelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateHelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AmountWordsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoneyHelpersTest.cpp
)
