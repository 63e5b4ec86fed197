# The maker's settings and the check of the maker's downloads against their signatures.
target_sources(nuvri_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ImzaliIndirme.h ${CMAKE_CURRENT_LIST_DIR}/ImzaliIndirme.cpp
)
target_link_libraries(nuvri_core PUBLIC nuvri::net nuvri::archive nuvri::proc)
