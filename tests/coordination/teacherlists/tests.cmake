target_sources(nuvri_coordination_tests PRIVATE
  ${PROJECT_SOURCE_DIR}/tests/platform/report/PdfTools.h
  ${PROJECT_SOURCE_DIR}/tests/platform/report/PdfTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgretmenListeTestOrtami.h ${CMAKE_CURRENT_LIST_DIR}/OgretmenListeTestOrtami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KonuDosyasiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KoordinatorListeleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgretmenListePencereTest.cpp
)
