target_sources(nuvri_payroll_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BordroProgrami.h ${CMAKE_CURRENT_LIST_DIR}/BordroProgrami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TopluBeyanOrtami.h ${CMAKE_CURRENT_LIST_DIR}/TopluBeyanOrtami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TopluBeyanToplamaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TopluBeyanPenceresiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TopluBeyanDosyalariTest.cpp
)
