# The hardening Debian builds its own packages with: libc calls checked against the sizes
# the compiler knows, a guarded stack, and relocations made read-only before main. The
# sanitizer and fuzzing builds bring their own checks instead; the flag for libc needs an
# optimised build.
if(NOT MOONSCOPE_SANITIZE AND NOT MOONSCOPE_FUZZ AND NOT EMSCRIPTEN)
    add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>
                        -fstack-protector-strong)
    add_link_options(-Wl,-z,relro,-z,now)
endif()
