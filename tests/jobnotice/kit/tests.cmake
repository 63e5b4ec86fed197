target_sources(nuvri_jobnotice_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KitTestOrtami.h ${CMAKE_CURRENT_LIST_DIR}/KitTestOrtami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitKurulumuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuncellemeKontrolTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitIslemleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarayiciSecimiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TazeVeriKokuTest.cpp
)
# The kit's server is a local file server; archives and signatures are made for the run.
target_link_libraries(nuvri_jobnotice_tests PRIVATE nuvri::test_servers nuvri::test_archives)
# A fresh data root prepared by scripts/prepare-root from this build (kit server, updater).
add_dependencies(nuvri_jobnotice_tests nuvri_kit_sunucusu nuvri_guncelleyici)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/TazeVeriKokuTest.cpp PROPERTIES COMPILE_DEFINITIONS
  "NUVRI_DERLEME_KLASORU=\"${CMAKE_BINARY_DIR}\";NUVRI_KAYNAK_KLASORU=\"${PROJECT_SOURCE_DIR}\"")
