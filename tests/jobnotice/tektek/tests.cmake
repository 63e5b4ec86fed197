target_sources(nuvri_jobnotice_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TekTekIslemleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TekTekPenceresiTest.cpp
)
target_link_libraries(nuvri_jobnotice_tests PRIVATE nuvri::test_servers)
# Our kit program, run for real from a kit folder of the test's own (TekTekPenceresiTest).
add_dependencies(nuvri_jobnotice_tests nuvri_sgk_kiti)
target_compile_definitions(nuvri_jobnotice_tests PRIVATE NUVRI_SGK_KITI="$<TARGET_FILE:nuvri_sgk_kiti>")
