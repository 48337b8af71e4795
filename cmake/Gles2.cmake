# The OpenGL ES 2 back end (engine/render/gles2/) is built where the GLES 2 headers and library
# exist: Debian's libgles-dev (Mesa) here, the NDK's sysroot for a phone. find_library rather
# than pkg-config, so the NDK's sysroot is searched the same way. EGL is only for the hosts that
# make contexts (the tests, the desktop's ES window goes through SDL instead).
find_path(BRINDLECAST_GLES2_INCLUDE GLES2/gl2.h)
find_library(BRINDLECAST_GLES2_LIBRARY GLESv2)
find_path(BRINDLECAST_EGL_INCLUDE EGL/egl.h)
find_library(BRINDLECAST_EGL_LIBRARY EGL)

file(GLOB BRINDLECAST_GLES2_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../engine/render/gles2/*.cpp)
if(BRINDLECAST_GLES2_INCLUDE AND BRINDLECAST_GLES2_LIBRARY)
    set(BRINDLECAST_HAVE_GLES2 ON)
    target_sources(engine PRIVATE ${BRINDLECAST_GLES2_SOURCES})
    target_include_directories(engine PUBLIC ${BRINDLECAST_GLES2_INCLUDE})
    target_link_libraries(engine PUBLIC ${BRINDLECAST_GLES2_LIBRARY})
    target_compile_definitions(engine PUBLIC BRINDLECAST_HAVE_GLES2)
else()
    set(BRINDLECAST_HAVE_GLES2 OFF)
    message(STATUS "OpenGL ES 2 not found: no GLES renderer (install libgles-dev)")
endif()
if(BRINDLECAST_EGL_INCLUDE AND BRINDLECAST_EGL_LIBRARY)
    set(BRINDLECAST_HAVE_EGL ON)
else()
    set(BRINDLECAST_HAVE_EGL OFF)
endif()
