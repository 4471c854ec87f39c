find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET
    bullet freetype2 fribidi glesv2 libcrypto libcurl libturbojpeg libzip openal raqm sndfile spng tinygltf)
pkg_check_modules(platform_libraries REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(framework_libraries REQUIRED IMPORTED_TARGET libcrypto pugixml)
# The test servers make their own certificates.
pkg_check_modules(http_server REQUIRED IMPORTED_TARGET cpp-httplib libcrypto)

set(BRENMOR_FONT_FOLDER /usr/share/fonts/truetype/noto CACHE PATH
    "Where the Noto fonts are, unless the installed data has a folder \"fonts\"")
set_source_files_properties(src/engine/text/text_resources.cpp PROPERTIES
    COMPILE_DEFINITIONS BRENMOR_FONT_FOLDER="${BRENMOR_FONT_FOLDER}" SKIP_PRECOMPILE_HEADERS ON)
