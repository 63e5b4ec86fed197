target_sources(nuvri_jobnotice_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KitTestOrtami.h ${CMAKE_CURRENT_LIST_DIR}/KitTestOrtami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitKurulumuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuncellemeKontrolTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitIslemleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TarayiciSecimiTest.cpp
)
# The kit's server is a local file server; archives and signatures are made for the run.
target_link_libraries(nuvri_jobnotice_tests PRIVATE nuvri::test_servers nuvri::test_archives)
