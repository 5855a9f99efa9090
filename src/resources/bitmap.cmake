# The default background picture, drawn at build time into the data folder
# beside CHIME.WAV (see chime.cmake).
add_executable(make_bitmap ${CMAKE_CURRENT_LIST_DIR}/tools/make_bitmap.cpp)
set(PENNANT_BITMAP ${PENNANT_DATA_DIR}/PENNANT.BMP)
add_custom_command(OUTPUT ${PENNANT_BITMAP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PENNANT_DATA_DIR}
  COMMAND make_bitmap ${PENNANT_BITMAP}
  DEPENDS make_bitmap
  COMMENT "Drawing PENNANT.BMP")
add_custom_target(pennant_bitmap ALL DEPENDS ${PENNANT_BITMAP})
install(FILES ${PENNANT_BITMAP} DESTINATION share/pennant)
