target_sources(nuvri_jobnotice_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TekTekIslemleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TekTekPenceresiTest.cpp
)
target_link_libraries(nuvri_jobnotice_tests PRIVATE nuvri::test_servers)
