target_sources(nuvri_payroll_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OdemeOrtami.h
  ${CMAKE_CURRENT_LIST_DIR}/KatkiOdemeleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OdemeBordrosuPenceresiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OdemeBaskaKatipTest.cpp
)
