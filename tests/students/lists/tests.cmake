# Tests of the student lists and rosters; PDFs are read back with poppler.
target_sources(nuvri_students_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ListeTesti.h
  ${CMAKE_CURRENT_LIST_DIR}/KimlikListesiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SinifListesiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsletmeliListeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GenelListeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsletmeBazListeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiziPusulasiTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/platform/office/XlsxReadBack.h
  ${PROJECT_SOURCE_DIR}/tests/platform/office/XlsxReadBack.cpp
)
