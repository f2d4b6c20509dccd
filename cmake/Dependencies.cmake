find_package(PkgConfig REQUIRED)

find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(Fontconfig REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(Gumbo REQUIRED IMPORTED_TARGET gumbo)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Seccomp REQUIRED IMPORTED_TARGET libseccomp)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)

# The package of litehtml does not name the folder from which its headers include each other.
find_package(litehtml REQUIRED)
find_path(LITEHTML_HEADERS litehtml.h PATH_SUFFIXES litehtml REQUIRED)
target_include_directories(litehtml INTERFACE ${LITEHTML_HEADERS})

# SDL asks for -D_REENTRANT, which the C library ignores and which would void the precompiled headers.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")

if(FIZOGLUB_TESTS)
    find_package(benchmark REQUIRED)
    find_package(GTest REQUIRED)
    find_package(OpenSSL 3 REQUIRED)
    pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
