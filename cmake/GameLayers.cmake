# The game under Classes/ as one static library per layer, each linking only the layers below
# it (docs/architecture.md draws them). A layer's sources see the headers of exactly the layers
# it links: each gets a folder of links to those layers' folders as its include path, so
# `#include "play/GameLayer.h"` from a layer below play/ fails the build with "No such file".
# `game` is the whole game, for the programs, tests and tools.

set(GAME_LAYERS)

# brindlecast_layer(<folder> [<layer below> ...])
function(brindlecast_layer folder)
    set(target game_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Classes/${folder}/*.cpp)
    add_library(${target} STATIC ${sources})
    set(seen ${folder})
    foreach(below ${ARGN})
        get_property(below_seen TARGET game_${below} PROPERTY BRINDLECAST_LAYERS_SEEN)
        list(APPEND seen ${below_seen})
        target_link_libraries(${target} PUBLIC game_${below})
    endforeach()
    list(REMOVE_DUPLICATES seen)
    set_property(TARGET ${target} PROPERTY BRINDLECAST_LAYERS_SEEN ${seen})

    set(view ${CMAKE_BINARY_DIR}/layers/${folder})
    file(REMOVE_RECURSE ${view})
    file(MAKE_DIRECTORY ${view})
    foreach(layer ${seen})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/Classes/${layer} ${view}/${layer} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${view})
    brindlecast_warnings(${target})
    set(GAME_LAYERS ${GAME_LAYERS} ${target} PARENT_SCOPE)
endfunction()

brindlecast_layer(base)
# The helpers that were at the top of Classes/ keep their short include ("iFunction.h").
target_include_directories(game_base PUBLIC ${CMAKE_SOURCE_DIR}/Classes/base)
target_link_libraries(game_base PUBLIC engine)
brindlecast_layer(data base)
target_link_libraries(game_data PUBLIC pugixml PkgConfig::CJSON)
brindlecast_layer(progress data)
brindlecast_layer(media progress)
brindlecast_layer(battlefield media)
brindlecast_layer(combat battlefield)
# The screen framework: layers, dialogs, buttons, platform services and the doors screens
# leave through. Nothing of the battlefield is a screen's business.
brindlecast_layer(shell media)
brindlecast_layer(play shell combat)
brindlecast_layer(menus shell)
# The program's composition: the scenes, the application, the singletons' closing and the
# doors fitted with the scenes and the shop.
brindlecast_layer(program play menus)

# Code outside every layer would be left out of the game without a word.
file(GLOB classes_entries RELATIVE ${CMAKE_SOURCE_DIR}/Classes ${CMAKE_SOURCE_DIR}/Classes/*)
foreach(entry ${classes_entries})
    if(NOT TARGET game_${entry})
        message(FATAL_ERROR "Classes/${entry} is in no layer: move it into one, or add its folder to "
                            "cmake/GameLayers.cmake and docs/architecture.md")
    endif()
endforeach()

add_library(game INTERFACE)
target_link_libraries(game INTERFACE game_program)
