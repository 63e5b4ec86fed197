target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ShellFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/SifreOzetiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KullanicilarTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YetkilerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuCalistirTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KurumSecimiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AcilisAkisiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VersiyonNotlariTest.cpp
)
# The what's-new text must name the program's own version.
target_compile_definitions(nuvri_core_tests PRIVATE NUVRI_VERSION="${PROJECT_VERSION}")
