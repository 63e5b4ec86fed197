# Tests of the school settings windows: constants and headings, wage grids, working calendar,
# mail account.
target_sources(nuvri_settings_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OkulAyarTestDestegi.h ${CMAKE_CURRENT_LIST_DIR}/OkulAyarTestDestegi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SabitBilgilerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SabitBilgilerBaskaKatipTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AsgariUcretIzgarasiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AsgariUcretBaskaKatipTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TakvimTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EPostaAyarlariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IlIlceTest.cpp
)
