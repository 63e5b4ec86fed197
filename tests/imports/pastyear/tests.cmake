# Tests of the carry-over from an earlier year: the source choice, the base steps, the
# students, the run with its messages, and the windows.
target_sources(nuvri_imports_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GecmisYilTestVerisi.h ${CMAKE_CURRENT_LIST_DIR}/GecmisYilTestVerisi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GecmisYilKaynagiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemelBilgiAktarimiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OgrenciAktarimiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GecmisYilAktarimiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GecmisYilPencereTest.cpp
)
