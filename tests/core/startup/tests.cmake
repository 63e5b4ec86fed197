target_sources(nuvri_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AcikVeritabanlariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PencereKaydiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OkulGecisiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HarfDuyarsizKlasorTest.cpp
)
