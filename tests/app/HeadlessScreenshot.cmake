# Runs the game headless for 120 frames and checks that a real PNG came out.
#   -DEXTRA=--demo-battlefield   runs that scene instead; a map it cannot read fails the test, as
#                                does any picture it cannot load
file(REMOVE "${OUT}")
# A save folder of its own: a test never reads or writes the player's progress.
set(saves "${OUT}.saves/")
file(REMOVE_RECURSE "${saves}")
execute_process(COMMAND "${EXE}" ${EXTRA} --headless --frames 120 --save-dir "${saves}" --screenshot "${OUT}"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
file(REMOVE_RECURSE "${saves}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "brindlecast exited with ${rc}: ${err}")
endif()
if(err MATCHES "can not open map file|has no usable size")
    message(FATAL_ERROR "the battlefield has no map: ${err}")
endif()
# A scene of ours asks only for pictures we have.
if(err MATCHES "can not load picture|can not find sprite frame")
    message(FATAL_ERROR "a picture is missing: ${err}")
endif()
if(NOT EXISTS "${OUT}")
    message(FATAL_ERROR "no screenshot written")
endif()
file(READ "${OUT}" magic LIMIT 8 HEX)
if(NOT magic STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "screenshot is not a PNG (${magic})")
endif()
file(SIZE "${OUT}" size)
if(size LESS 10000)
    message(FATAL_ERROR "screenshot is suspiciously small (${size} bytes): nothing drawn?")
endif()
