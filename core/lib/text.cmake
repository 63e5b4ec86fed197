# Null, text and Turkish-case helpers, dates, amounts in words, money and calendar names.
target_sources(nuvri_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TextHelpers.h ${CMAKE_CURRENT_LIST_DIR}/TextHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateHelpers.h ${CMAKE_CURRENT_LIST_DIR}/DateHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AmountWords.h ${CMAKE_CURRENT_LIST_DIR}/AmountWords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoneyHelpers.h ${CMAKE_CURRENT_LIST_DIR}/MoneyHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../settings/DersSaatiTablosu.h
  ${CMAKE_CURRENT_LIST_DIR}/../settings/DersSaatiTablosu.cpp
)
