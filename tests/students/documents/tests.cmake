# Tests of the student document windows and their layouts; PDFs are read back with poppler.
target_sources(nuvri_students_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BelgeTesti.h
  ${CMAKE_CURRENT_LIST_DIR}/BelgeTesti.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/report/OnizlemeYakalama.h
  ${PROJECT_SOURCE_DIR}/tests/core/report/RaporTestDestegi.h
  ${PROJECT_SOURCE_DIR}/tests/core/report/RaporTestDestegi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TanitimKartiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsDosyasiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgrenciBelgesiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CalismaIzinBelgesiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StajTalepFormuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StajSonaErmeBelgesiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AskerlikErtelemeTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/platform/report/PdfTools.h
  ${PROJECT_SOURCE_DIR}/tests/platform/report/PdfTools.cpp
  ${PROJECT_SOURCE_DIR}/tests/platform/report/PageDump.h
  ${PROJECT_SOURCE_DIR}/tests/platform/report/PageDump.cpp
)
