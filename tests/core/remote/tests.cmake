# Tests of the remote-services client against a local stand-in of the services
# (tests/servers/remote_services_server.py) that runs the received SQL on SQLite.
nuvri_add_test(nuvri_remote_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UzakServisOrtami.h ${CMAKE_CURRENT_LIST_DIR}/UzakServisOrtami.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CerceveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SorguTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/YazmaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CagrilarTest.cpp
  LIBS nuvri::remote nuvri::test_servers
)
find_package(ZLIB REQUIRED)
target_link_libraries(nuvri_remote_tests PRIVATE ZLIB::ZLIB nuvri::lazy_archive)
target_link_libraries(nuvri_remote_tests PRIVATE PkgConfig::SQLITE3)
