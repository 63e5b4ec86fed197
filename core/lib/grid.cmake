# Helpers over the spread grid (one cell at a time, moving, sorting, finding, colours, export,
# list grids) and the window kit (buttons, boxes, panels, sizes, the record windows' pieces).
target_sources(nuvri_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GridHelpers.h ${CMAKE_CURRENT_LIST_DIR}/GridHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PencereAraclari.h ${CMAKE_CURRENT_LIST_DIR}/PencereAraclari.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KayitPenceresi.h ${CMAKE_CURRENT_LIST_DIR}/KayitPenceresi.cpp
)
target_link_libraries(nuvri_core PUBLIC nuvri::grid)
