# The system's libraries; packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(Jpeg REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(Bidi REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(OpenSsl REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(Secret REQUIRED IMPORTED_TARGET libsecret-1)
# Its -pthread would not match the shared precompiled header, and the threads library is linked anyway.
set_property(TARGET PkgConfig::Secret PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Gumbo REQUIRED IMPORTED_TARGET gumbo)
pkg_check_modules(Av REQUIRED IMPORTED_TARGET libavformat libavcodec libavdevice libavutil libswscale libswresample)

find_library(TINYGLTF tinygltf REQUIRED)
find_library(LITEHTML litehtml REQUIRED)
