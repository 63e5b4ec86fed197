# Tests of the conversion of an earlier installation's Jet files.
target_sources(nuvri_core_tests PRIVATE
  ${PROJECT_SOURCE_DIR}/tests/support/JetIkizi.h
  ${PROJECT_SOURCE_DIR}/tests/support/JetIkizi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JetDonusumuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JetDonusumKesintiTest.cpp
)

# The conversion as a process of its own, which the kill test stops at chosen moments.
add_executable(nuvri_jet_donusum_cocugu ${CMAKE_CURRENT_LIST_DIR}/JetDonusumCocugu.cpp)
target_link_libraries(nuvri_jet_donusum_cocugu PRIVATE nuvri::core)
add_dependencies(nuvri_core_tests nuvri_jet_donusum_cocugu)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/JetDonusumKesintiTest.cpp PROPERTIES
  COMPILE_DEFINITIONS "NUVRI_JET_DONUSUM_COCUGU=\"$<TARGET_FILE:nuvri_jet_donusum_cocugu>\"")
