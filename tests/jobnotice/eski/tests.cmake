target_sources(nuvri_jobnotice_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IsBildirimSabitleriTest.cpp
)
target_sources(nuvri_jobnotice_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EskiBildirimPenceresiTest.cpp
)
