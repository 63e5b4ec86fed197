target_sources(nuvri_jobnotice_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TekTekIslemleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TekTekPenceresiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KontrolCercevesiTest.cpp
)
target_link_libraries(nuvri_jobnotice_tests PRIVATE nuvri::test_servers)
# Our kit, installed from the build's update-server layout and run for real (TekTekPenceresiTest).
add_dependencies(nuvri_jobnotice_tests nuvri_kit_sunucusu)
target_compile_definitions(nuvri_jobnotice_tests PRIVATE NUVRI_KIT_SUNUCUSU="${NUVRI_KIT_SUNUCUSU}")
