# Warnings everywhere; errors when CI is set in the environment.
function(brindlecast_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "false")
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
