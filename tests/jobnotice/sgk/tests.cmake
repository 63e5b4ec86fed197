target_sources(nuvri_jobnotice_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KitKomutlariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KayitliGirisTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SorguKanaliTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GeriOkumaTest.cpp
)
# The read-back window's export is read back with FreeXL.
if(NOT TARGET PkgConfig::FREEXL)
  pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)
endif()
target_sources(nuvri_jobnotice_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GeriOkumaPenceresiTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/platform/office/XlsReadBack.h
  ${PROJECT_SOURCE_DIR}/tests/platform/office/XlsReadBack.cpp
)
target_link_libraries(nuvri_jobnotice_tests PRIVATE PkgConfig::FREEXL)
# The read-back in the window's own browser, against the stand-in SGK site.
target_sources(nuvri_jobnotice_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GomuluGeriOkumaTest.cpp
)
# Our kit program's handling of its channel files, built into the tests from its sources.
target_sources(nuvri_jobnotice_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KitProgramiTest.cpp
  ${PROJECT_SOURCE_DIR}/jobnotice/kitprogram/KitProgrami.h
  ${PROJECT_SOURCE_DIR}/jobnotice/kitprogram/KitProgrami.cpp
)
target_link_libraries(nuvri_jobnotice_tests PRIVATE nuvri::browser)
