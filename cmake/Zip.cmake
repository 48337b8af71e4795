# libzip reads the resources out of the application package (the APK, or a test's zip). On a
# desktop it comes from Debian (libzip-dev); for a phone, from the prefix the NDK build is
# pointed at (docs/android.md).
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
    pkg_check_modules(LIBZIP QUIET IMPORTED_TARGET libzip)
endif()
if(TARGET PkgConfig::LIBZIP)
    target_link_libraries(engine PUBLIC PkgConfig::LIBZIP)
else()
    find_package(libzip CONFIG REQUIRED) # libzip's own CMake package, as an NDK prefix installs it
    target_link_libraries(engine PUBLIC libzip::zip)
endif()
