target_sources(nuvri_coordination_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CizelgeTestOrtami.h ${CMAKE_CURRENT_LIST_DIR}/CizelgeTestOrtami.cpp
  ${PROJECT_SOURCE_DIR}/tests/platform/report/PdfTools.h ${PROJECT_SOURCE_DIR}/tests/platform/report/PdfTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KoordinatorSayilariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GorevGunleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KoordinatorCizelgeleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgrenciDetayliCizelgeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GorevliOgretmenlerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TakipCizelgesiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CizelgePencereleriTest.cpp
)
