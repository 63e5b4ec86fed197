target_sources(nuvri_settings_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OgretmenTestVerisi.h
  ${CMAKE_CURRENT_LIST_DIR}/OgretmenKaskadTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgretmenFotoTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgretmenKayitTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgretmenBaskaKatipTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgretmenListeleriTest.cpp
)
