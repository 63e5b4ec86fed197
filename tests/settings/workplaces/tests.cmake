# Tests of the workplace records, their cascades, the workplace list and the bulk district coding.
target_sources(nuvri_settings_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IsletmeTestVerisi.h ${CMAKE_CURRENT_LIST_DIR}/IsletmeTestVerisi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsletmeKayitTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsletmeAdiDegistirTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsletmeListesiRaporuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TopluSemtKoduTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsletmePencereTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsletmeBaskaKatipTest.cpp
)
