# BRINDLECAST_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer;
# `make test` runs the suite that way too when CI is set.
option(BRINDLECAST_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(BRINDLECAST_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# A JVM loading an instrumented library needs the sanitizer runtime loaded first, and keeps
# its own SIGSEGV handling (the JVM uses faults on purpose).
function(brindlecast_jvm_test_environment test)
    if(BRINDLECAST_SANITIZE)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                        OUTPUT_VARIABLE asan OUTPUT_STRIP_TRAILING_WHITESPACE)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
                     "LD_PRELOAD=${asan}" "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1")
    endif()
endfunction()
