# Tests of the year database upgrade run, its table creations and the wage refresh.
target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/YilEskiDuzen.h
  ${CMAKE_CURRENT_LIST_DIR}/YilEskiDuzen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YilGuncelleOrtami.h
  ${CMAKE_CURRENT_LIST_DIR}/YilGuncelleOrtami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YilGuncelleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YilAsgariUcretTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YilTablolariTest.cpp
)
