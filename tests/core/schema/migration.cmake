# Tests of the migration of older layouts and of the data repairs.
target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GocOrtami.h
  ${CMAKE_CURRENT_LIST_DIR}/GocOrtami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnarimTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GocSgkVeGirisTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GocDortDosyaTest.cpp
)
