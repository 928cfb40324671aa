# kiv_platform_sources(TARGET POSIX sources... WINDOWS sources...): the sources
# of TARGET's seams that only one kind of system builds: each seam's header is
# shared, its POSIX side or its Windows side is compiled.
function(kiv_platform_sources target)
    cmake_parse_arguments(ARG "" "" "POSIX;WINDOWS" ${ARGN})
    if(WIN32)
        target_sources(${target} PRIVATE ${ARG_WINDOWS})
    else()
        target_sources(${target} PRIVATE ${ARG_POSIX})
    endif()
endfunction()

if(WIN32)
    # Windows 10 and later; no min and max macros; the Win32 calls by their own names.
    add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 NOMINMAX WIN32_LEAN_AND_MEAN)
endif()
