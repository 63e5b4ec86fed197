target_sources(nuvri_coordination_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RehberlikTestOrtami.h ${CMAKE_CURRENT_LIST_DIR}/RehberlikTestOrtami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GorevFormuOrtakTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RehberlikListesiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RehberlikRaporlariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RehberlikPencereTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AylikGorevFormuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HaftalikGorevFormuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AylikRehberlikTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgrenciTakipFormuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CirakGorevFormuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TopluGorevFormlariTest.cpp
)
