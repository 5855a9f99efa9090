# The default hourly chime and background picture, made at build time by
# small tools of our own into the data folder (<build>/share/pennant,
# installed to <prefix>/share/pennant), where the program finds them
# relative to its executable.
set(PENNANT_DATA_DIR ${CMAKE_BINARY_DIR}/share/pennant)

# pennant_data_file(<tool> <file> <comment>): builds tools/<tool>.cpp and
# runs it to write <file> into the data folder.
function(pennant_data_file tool file comment)
  add_executable(${tool} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tools/${tool}.cpp)
  set(output ${PENNANT_DATA_DIR}/${file})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PENNANT_DATA_DIR}
    COMMAND ${tool} ${output}
    DEPENDS ${tool}
    COMMENT "${comment}")
  add_custom_target(${tool}_output ALL DEPENDS ${output})
  install(FILES ${output} DESTINATION ${CMAKE_INSTALL_DATADIR}/pennant)
endfunction()

pennant_data_file(make_chime CHIME.WAV "Synthesising CHIME.WAV")
pennant_data_file(make_bitmap PENNANT.BMP "Drawing PENNANT.BMP")
