# Every library comes from a Debian package on the Makefile's list.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Spng REQUIRED IMPORTED_TARGET spng)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)

# Tools and tests only.
find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)

find_file(TOLVO_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
# The developer screens' labels are partly in Chinese, which Quicksand lacks.
find_file(TOLVO_CJK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
