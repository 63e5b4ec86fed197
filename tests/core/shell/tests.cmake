target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ShellFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/SifreOzetiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KullanicilarTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YetkilerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuCalistirTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KurumSecimiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GeriYuklemeGunluguTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AcilisAkisiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VersiyonNotlariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KurulumDugmeleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MasaustuAraclariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TekKopyaTest.cpp
)
# The install buttons download archives, signed for the run, from a local file server.
target_link_libraries(nuvri_core_tests PRIVATE nuvri::test_servers nuvri::test_archives)

# The child the kill test of a new school year starts and kills.
add_executable(nuvri_yil_olusturma_cocugu ${CMAKE_CURRENT_LIST_DIR}/YilOlusturmaCocugu.cpp)
target_link_libraries(nuvri_yil_olusturma_cocugu PRIVATE nuvri::core)
add_dependencies(nuvri_core_tests nuvri_yil_olusturma_cocugu)
# Another computer holding a year database open, or alone while it makes it (tests/platform/db).
add_dependencies(nuvri_core_tests nuvri_db_tutucu)
target_compile_definitions(nuvri_core_tests PRIVATE NUVRI_DB_TUTUCU="$<TARGET_FILE:nuvri_db_tutucu>")
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/KurumSecimiTest.cpp PROPERTIES
  COMPILE_DEFINITIONS "NUVRI_YIL_OLUSTURMA_COCUGU=\"$<TARGET_FILE:nuvri_yil_olusturma_cocugu>\"")
# The what's-new text must name the program's own version.
target_compile_definitions(nuvri_core_tests PRIVATE NUVRI_VERSION="${PROJECT_VERSION}")
# The program's start with a line once the single-copy check lets it through.
add_executable(nuvri_tek_kopya_cocugu ${CMAKE_CURRENT_LIST_DIR}/TekKopyaCocugu.cpp)
target_link_libraries(nuvri_tek_kopya_cocugu PRIVATE nuvri::core)
add_dependencies(nuvri_core_tests nuvri_tek_kopya_cocugu)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/TekKopyaTest.cpp PROPERTIES
  COMPILE_DEFINITIONS "NUVRI_TEK_KOPYA_COCUGU=\"$<TARGET_FILE:nuvri_tek_kopya_cocugu>\"")
