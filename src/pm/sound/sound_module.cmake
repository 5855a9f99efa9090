# The sound backend, built twice over: a static library for the tests that
# play through it directly, and the module the program loads on its first
# sound (pm/posix/sound_module_service), so that libsndfile and libpulse are
# not loaded at start-up.
include(GNUInstallDirs)

file(GLOB SOUND_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(pennant_sound STATIC ${SOUND_SOURCES})
set_target_properties(pennant_sound PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(pennant_sound PUBLIC pennant_pm Qt6::Core PkgConfig::SNDFILE PkgConfig::PULSE)

add_library(pennant_sound_module MODULE ${CMAKE_CURRENT_LIST_DIR}/module/sound_module.cpp)
target_link_libraries(pennant_sound_module PRIVATE pennant_sound)
# A private module goes in the multiarch folder's own subfolder, whatever the
# prefix: under /usr/lib/pennant the package would call ldconfig for it.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(PENNANT_SOUND_MODULE_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/pennant)
else()
  set(PENNANT_SOUND_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/pennant)
endif()
set_target_properties(pennant_sound_module PROPERTIES
  OUTPUT_NAME pennant-sound PREFIX ""
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${PENNANT_SOUND_MODULE_DIR})
install(TARGETS pennant_sound_module LIBRARY DESTINATION ${PENNANT_SOUND_MODULE_DIR})

# Where the program finds it: the same way from bin/ in the build and in an
# install.
file(RELATIVE_PATH PENNANT_SOUND_MODULE_FROM_BIN ${CMAKE_BINARY_DIR}/bin
  ${CMAKE_BINARY_DIR}/${PENNANT_SOUND_MODULE_DIR}/pennant-sound.so)
