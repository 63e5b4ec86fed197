target_sources(nuvri_insurance_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SigortaPrimListesiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgrenciYukumluluguTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SgkDilekceTest.cpp
)
