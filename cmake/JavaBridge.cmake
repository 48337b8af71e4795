# The Java bridge needs only the JDK headers: the JVM belongs to the host process (the Android
# activity, or `java` in the bridge test), so the engine never links libjvm. Without the
# headers the engine keeps the recording stand-in alone.
if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME} AND NOT EXISTS /usr/lib/jvm/default-java)
    # No default JDK link: take the JDK that owns the javac on PATH.
    find_program(BRINDLECAST_JAVAC javac)
    if(BRINDLECAST_JAVAC)
        file(REAL_PATH "${BRINDLECAST_JAVAC}" _javac_real)
        cmake_path(GET _javac_real PARENT_PATH _javac_bin)
        cmake_path(GET _javac_bin PARENT_PATH JAVA_HOME)
    endif()
endif()
find_package(JNI OPTIONAL_COMPONENTS JVM)
if(JNI_FOUND AND TARGET JNI::JNI)
    set(BRINDLECAST_HAVE_JNI ON)
    target_link_libraries(engine PUBLIC JNI::JNI) # include directories only
    target_compile_definitions(engine PRIVATE BRINDLECAST_HAVE_JNI)
else()
    set(BRINDLECAST_HAVE_JNI OFF)
    message(STATUS "JDK headers not found: the Java bridge records calls only")
endif()
