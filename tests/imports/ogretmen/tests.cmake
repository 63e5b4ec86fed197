# Tests of the teacher imports: the timetable product's Windows edition and the
# teacher-attendance program over files the tests write with the Jet writer, and the web
# edition against the local stand-in of the remote services.
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LorvekDosyaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevamdanOgretmenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LorvekWebTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/remote/UzakServisOrtami.h
  ${PROJECT_SOURCE_DIR}/tests/core/remote/UzakServisOrtami.cpp
)
target_link_libraries(nuvri_imports_tests PRIVATE nuvri::test_servers PkgConfig::SQLITE3)
