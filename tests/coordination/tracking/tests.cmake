target_sources(nuvri_coordination_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EvrakTakipTestOrtami.h ${CMAKE_CURRENT_LIST_DIR}/EvrakTakipTestOrtami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EvrakTakibiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EvrakPencereTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EvrakBaskaKatipTest.cpp
)
