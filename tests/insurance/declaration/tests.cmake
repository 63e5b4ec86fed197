# The declaration desk's tests share a working context of two schools.
nuvri_add_test(nuvri_declaration_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BeyannameTestOrtami.h ${CMAKE_CURRENT_LIST_DIR}/BeyannameTestOrtami.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BeyannameHesabiTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BeyannameKontrolleriTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OgrenciSayilariTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BeyannamePenceresiTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BeyannameDosyalariTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BeyannameDosyaYazimiTest.cpp
  LIBS nuvri::declaration nuvri::students
)
# The desk's printed documents.
target_sources(nuvri_declaration_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BeyannameBelgeleriTest.cpp)
