# Tests of the spread-grid helpers; exported files are read back with FreeXL.
if(NOT TARGET PkgConfig::FREEXL)
  pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)
endif()
target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GridHelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PencereAraclariTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/platform/office/XlsReadBack.h
  ${PROJECT_SOURCE_DIR}/tests/platform/office/XlsReadBack.cpp
)
target_link_libraries(nuvri_core_tests PRIVATE PkgConfig::FREEXL)
