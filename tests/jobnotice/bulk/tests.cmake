target_sources(nuvri_jobnotice_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BildirimKodlariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BildirimListesiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BildirimDosyasiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BildirimPenceresiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BildirimRaporlariTest.cpp
)
