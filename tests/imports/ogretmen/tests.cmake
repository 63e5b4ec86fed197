# Tests of the teacher imports: the timetable product's Windows edition and the
# teacher-attendance program over files the tests write with the Jet writer.
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LorvekDosyaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevamdanOgretmenTest.cpp
)
