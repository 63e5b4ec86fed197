# Tests of the open-high-school student import: lists, the grid, the save and its refusals.
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AcikLiseTest.cpp
)
# The values of the open-high-school site's student pages.
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MaolSayfaBilgileriTest.cpp
)
# One student's values from the open-high-school site written into the year database.
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MaolGuncellemeTest.cpp
)
# The update window over the stand-in single-sign-on and open-high-school pages (eokul_site.py)
# in the embedded browser: its own program, as the browser trusts one test authority per process.
nuvri_add_test(nuvri_maol_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/../ImportsTestSupport.h ${CMAKE_CURRENT_LIST_DIR}/../ImportsTestSupport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MaolPenceresiTest.cpp
  LIBS nuvri::aciklise_maol nuvri::test_servers
)
# A closed port for the unreachable start page.
find_package(Qt6 REQUIRED COMPONENTS Network)
target_link_libraries(nuvri_maol_tests PRIVATE Qt6::Network)
