# Tests of the report preview support: set-up and tools, stored margins and their window,
# exports (spreadsheets read back with FreeXL), collectors.
if(NOT TARGET PkgConfig::FREEXL)
  pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)
endif()
target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RaporTestDestegi.h ${CMAKE_CURRENT_LIST_DIR}/RaporTestDestegi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaporOnizlemeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KenarBosluklariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaporAktarimTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BelgeMetinleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DuzenBasliklariTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/platform/office/XlsReadBack.h
  ${PROJECT_SOURCE_DIR}/tests/platform/office/XlsReadBack.cpp
  ${PROJECT_SOURCE_DIR}/tests/platform/report/PdfTools.h
  ${PROJECT_SOURCE_DIR}/tests/platform/report/PdfTools.cpp
  ${PROJECT_SOURCE_DIR}/tests/platform/office/RtfReadBack.h
  ${PROJECT_SOURCE_DIR}/tests/platform/office/RtfReadBack.cpp
)
target_link_libraries(nuvri_core_tests PRIVATE PkgConfig::FREEXL)
