# Tests of the database catalogues, the templates and the schema helpers.
target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KatalogBeklentisi.h
  ${CMAKE_CURRENT_LIST_DIR}/KatalogBeklentisi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SablonKatalogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SchemaHelpersTest.cpp
)
target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/VeritabaniDokumu.h
  ${CMAKE_CURRENT_LIST_DIR}/VeritabaniDokumu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KurumGuncelleTest.cpp
)
