# Files, folders, INI, system helpers, the error box and clean shutdown, progress, Base64, and
# the snapshot of a row a window showed with the merge at its save, the old name of a rename.
target_sources(nuvri_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SingleByteCodec.h ${CMAKE_CURRENT_LIST_DIR}/SingleByteCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cp1254.h ${CMAKE_CURRENT_LIST_DIR}/Iso88599.h ${CMAKE_CURRENT_LIST_DIR}/Cp1254.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFileWriter.h ${CMAKE_CURRENT_LIST_DIR}/TextFileWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DosyaDenetimi.h ${CMAKE_CURRENT_LIST_DIR}/DosyaDenetimi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IniFiles.h ${CMAKE_CURRENT_LIST_DIR}/IniFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileHelpers.h ${CMAKE_CURRENT_LIST_DIR}/FileHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GeciciIsKlasoru.h ${CMAKE_CURRENT_LIST_DIR}/GeciciIsKlasoru.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KisaYol.h ${CMAKE_CURRENT_LIST_DIR}/KisaYol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemHelpers.h ${CMAKE_CURRENT_LIST_DIR}/SystemHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Shutdown.h ${CMAKE_CURRENT_LIST_DIR}/Shutdown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ErrorBox.h ${CMAKE_CURRENT_LIST_DIR}/ErrorBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressHelpers.h ${CMAKE_CURRENT_LIST_DIR}/ProgressHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YardimciSonuclar.h ${CMAKE_CURRENT_LIST_DIR}/YardimciSonuclar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Base64.h ${CMAKE_CURRENT_LIST_DIR}/Base64.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SatirBirlestirme.h ${CMAKE_CURRENT_LIST_DIR}/SatirBirlestirme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EskiAdDenetimi.h ${CMAKE_CURRENT_LIST_DIR}/EskiAdDenetimi.cpp
)
