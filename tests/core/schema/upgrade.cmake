# Tests of the year database upgrade run, its table creations and the wage refresh.
target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/YilEskiDuzen.h
  ${CMAKE_CURRENT_LIST_DIR}/YilEskiDuzen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YilGuncelleOrtami.h
  ${CMAKE_CURRENT_LIST_DIR}/YilGuncelleOrtami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YilGuncelleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YilAsgariUcretTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YilTablolariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnEklenenlerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevamEskiAnahtariTest.cpp
)

# The upgrade as a process of its own, which the interruption test kills.
add_executable(nuvri_yil_guncelle_cocuk ${CMAKE_CURRENT_LIST_DIR}/YilGuncelleCocuk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YilEskiDuzen.cpp)
target_link_libraries(nuvri_yil_guncelle_cocuk PRIVATE nuvri::core)
target_sources(nuvri_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/YilGuncelleKesintiTest.cpp)
add_dependencies(nuvri_core_tests nuvri_yil_guncelle_cocuk)
# Only the interruption test names the child, so only its object carries the path (the other
# test objects stay the same in every checkout and come from the compiler cache).
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/YilGuncelleKesintiTest.cpp PROPERTIES
  COMPILE_DEFINITIONS "NUVRI_YIL_GUNCELLE_COCUK=\"$<TARGET_FILE:nuvri_yil_guncelle_cocuk>\"")
