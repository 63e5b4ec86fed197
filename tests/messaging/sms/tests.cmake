# Tests of SMS: the SMS database, the shifted text, the message routines, the gateway client
# and the send run against a stand-in gateway, and the send and settings windows.
target_sources(nuvri_messaging_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SmsTestOrtami.h ${CMAKE_CURRENT_LIST_DIR}/SmsTestOrtami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmsVeritabaniTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/schema/VeritabaniDokumu.h
  ${PROJECT_SOURCE_DIR}/tests/core/schema/VeritabaniDokumu.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/JetIkizi.h
  ${PROJECT_SOURCE_DIR}/tests/support/JetIkizi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmsMetinleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmsGonderimiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmsPencereleriTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GonderilenSmslerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmsAliciPencereleriTest.cpp
)
