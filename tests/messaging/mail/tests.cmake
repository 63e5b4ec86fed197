# Tests of e-mail: the mail class against a real SMTP server, the account settings, the
# maker's mail service against a local HTTP server, and the three mail windows.
target_sources(nuvri_messaging_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EPostaAdresiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clsSendMAilTLSTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EPostaAyarlamaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UreticiEPostaServisiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EPostaPencereleriTest.cpp
)
