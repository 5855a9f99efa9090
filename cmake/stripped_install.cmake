# Installs and packages carry the program stripped: the build tree keeps its
# debug info (RelWithDebInfo) for the tests and for debugging, while users
# get a program a tenth of its size. Included before any install rule, so it
# holds for all of them (`cmake --install`, and CPack, which installs the
# same way). -DPENNANT_STRIP_INSTALL=OFF keeps the symbols.
option(PENNANT_STRIP_INSTALL "Strip the installed and packaged program" ON)
if(PENNANT_STRIP_INSTALL AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
endif()

# strip leaves the compiler's notes (.comment) in; Debian's packages drop
# them too. Called after the install rules of the files it names.
function(pennant_strip_build_notes)
  if(PENNANT_STRIP_INSTALL AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    foreach(file IN LISTS ARGN)
      install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${file}\" COMMAND_ERROR_IS_FATAL ANY)")
    endforeach()
  endif()
endfunction()
