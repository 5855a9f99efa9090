# The default hourly chime, synthesised at build time into the data folder
# (<build>/share/pennant, installed to <prefix>/share/pennant), which the
# program finds relative to its executable.
add_executable(make_chime ${CMAKE_CURRENT_LIST_DIR}/tools/make_chime.cpp)
set(PENNANT_DATA_DIR ${CMAKE_BINARY_DIR}/share/pennant)
set(PENNANT_CHIME ${PENNANT_DATA_DIR}/CHIME.WAV)
add_custom_command(OUTPUT ${PENNANT_CHIME}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PENNANT_DATA_DIR}
  COMMAND make_chime ${PENNANT_CHIME}
  DEPENDS make_chime
  COMMENT "Synthesising CHIME.WAV")
add_custom_target(pennant_chime ALL DEPENDS ${PENNANT_CHIME})
install(FILES ${PENNANT_CHIME} DESTINATION ${CMAKE_INSTALL_DATADIR}/pennant)
