target_sources(nuvri_coordination_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CizelgeTestOrtami.h ${CMAKE_CURRENT_LIST_DIR}/CizelgeTestOrtami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KoordinatorSayilariTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GorevGunleriTest.cpp
)
