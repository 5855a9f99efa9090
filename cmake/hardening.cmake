# The hardening Debian builds its packages with: libc calls checked where the
# optimiser knows the sizes (not at -O0, where it cannot, nor under the
# sanitizers, which check the same themselves), and every symbol bound at
# start so that the relocated tables can be made read-only.
if(NOT PENNANT_SANITIZE)
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)
