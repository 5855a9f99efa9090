# The GIO backend, built twice over like the sound backend: a static library
# for the tests that read and launch entries through it directly, and the
# module the program loads on the first desktop entry it reads
# (pm/posix/gio_module_service), so that GIO and GObject are not loaded at
# start-up.
include(GNUInstallDirs)

file(GLOB GIO_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(pennant_gio STATIC ${GIO_SOURCES})
set_target_properties(pennant_gio PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(pennant_gio PUBLIC pennant_pm PkgConfig::GIO)

add_library(pennant_gio_module MODULE ${CMAKE_CURRENT_LIST_DIR}/module/gio_module.cpp)
target_link_libraries(pennant_gio_module PRIVATE pennant_gio)
# Beside the sound module, in the multiarch folder's own subfolder.
set(PENNANT_GIO_MODULE_DIR ${PENNANT_SOUND_MODULE_DIR})
set_target_properties(pennant_gio_module PROPERTIES
  OUTPUT_NAME pennant-gio PREFIX ""
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${PENNANT_GIO_MODULE_DIR})
install(TARGETS pennant_gio_module LIBRARY DESTINATION ${PENNANT_GIO_MODULE_DIR})

file(RELATIVE_PATH PENNANT_GIO_MODULE_FROM_BIN ${CMAKE_BINARY_DIR}/bin
  ${CMAKE_BINARY_DIR}/${PENNANT_GIO_MODULE_DIR}/pennant-gio.so)
