# Tests of the school settings records and loader, the minimum-wage table, the lookups, the
# workplace card, the tracked-form barcode and the working calendar.
target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AyarTestOrtami.h
  ${CMAKE_CURRENT_LIST_DIR}/AyarTestOrtami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AsgariUcretTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SabitBilgilerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EvrakBarkoduTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CalismaTakvimiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AramalarTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsletmeKartiTest.cpp
)
