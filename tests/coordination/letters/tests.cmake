target_sources(nuvri_coordination_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DagilimTest.cpp
)
