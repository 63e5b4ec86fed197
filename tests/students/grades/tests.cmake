# Tests of the grade entry window, its grades, lists, layouts and the term-sheet mailing.
target_sources(nuvri_students_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PuanTesti.h
  ${CMAKE_CURRENT_LIST_DIR}/PuanHesabiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuanKayitlariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuanBaskaKatipTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnayForm8Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuanListeleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuanRaporlariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuanPostaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuanPenceresiTest.cpp
)
