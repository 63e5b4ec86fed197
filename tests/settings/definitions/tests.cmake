target_sources(nuvri_settings_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TanimTestVerisi.h
  ${CMAKE_CURRENT_LIST_DIR}/TanimlarTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlanDallariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SiniflarTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsletmeGunleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EskiAdReddiTest.cpp
)
