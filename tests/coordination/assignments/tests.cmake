target_sources(nuvri_coordination_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IsletmeAtamaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AtamaPencereTest.cpp
)
