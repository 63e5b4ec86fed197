target_sources(nuvri_payroll_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KatkiAyiOrtami.h
  ${CMAKE_CURRENT_LIST_DIR}/KatkiHesabiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KatkiKayitlariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KatkiToplamiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KatkiRaporlariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KatkiPenceresiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KatkiBaskaKatipTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZiraatDosyalariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OdemeEmriTest.cpp
)
