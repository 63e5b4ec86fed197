target_sources(nuvri_insurance_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AyAraclariOrtami.h
  ${CMAKE_CURRENT_LIST_DIR}/AySigortaKontroluTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SgkHesapIptaliTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SgkSatirYenilemeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PencereCikisiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AyKilidiBaskaKatipTest.cpp
)
