# Tests of Form 14, the evaluation form and the development table; PDFs read back with poppler.
target_sources(nuvri_students_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IstatistikTesti.h
  ${CMAKE_CURRENT_LIST_DIR}/Form14Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GelisimTablosuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DegerlendirmeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GelisimFormuTest.cpp
)
