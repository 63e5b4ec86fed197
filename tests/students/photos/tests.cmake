# Tests of the photo windows, the photo sheets and the cards with photo.
nuvri_add_test(nuvri_photos_tests
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/settings/SettingsTestSupport.h
    ${PROJECT_SOURCE_DIR}/tests/settings/SettingsTestSupport.cpp
    ${PROJECT_SOURCE_DIR}/tests/students/OgrenciTestDestegi.h
    ${PROJECT_SOURCE_DIR}/tests/students/OgrenciTestDestegi.cpp
    ${PROJECT_SOURCE_DIR}/tests/students/documents/BelgeTesti.h
    ${PROJECT_SOURCE_DIR}/tests/students/documents/BelgeTesti.cpp
    ${PROJECT_SOURCE_DIR}/tests/core/report/OnizlemeYakalama.h
    ${CMAKE_CURRENT_LIST_DIR}/FotografTaramaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FotografBasimiTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaramaTest.cpp
  LIBS nuvri::students
)
