target_sources(nuvri_coordination_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GorevTablosuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GorevSaatleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HaftalikProgramTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GorevCizelgesiPencereTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarihliZiyaretlerTest.cpp
)
