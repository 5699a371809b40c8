# The art baker, and the target bake-art, which turns assets/art/*.svg into the atlas.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(BAKE_ART REQUIRED IMPORTED_TARGET SDL2_image expat fmt)

file(GLOB baker_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake-art/*.cpp)
add_executable(hearthmere-bake-art ${baker_sources})
join_folders(hearthmere-bake-art)
target_compile_features(hearthmere-bake-art PRIVATE cxx_std_20)
target_include_directories(hearthmere-bake-art PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(hearthmere-bake-art PRIVATE PkgConfig::BAKE_ART Threads::Threads)
# Every build waits for the baker, so it runs at full speed in all presets.
target_compile_options(hearthmere-bake-art PRIVATE -O2 -fno-sanitize=all)
target_link_options(hearthmere-bake-art PRIVATE -fno-sanitize=all)

set(art_folder ${PROJECT_SOURCE_DIR}/assets/art)
set(baked_art_folder ${CMAKE_BINARY_DIR}/assets/baked)
file(GLOB art_files CONFIGURE_DEPENDS ${art_folder}/*.svg)
# This list changes when a file is removed, which no file's date would show.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/art-files.txt CONTENT "${art_files}")

add_custom_command(
  OUTPUT ${baked_art_folder}/atlas.txt
  COMMAND hearthmere-bake-art ${art_folder} ${baked_art_folder}
  DEPENDS hearthmere-bake-art ${art_files} ${CMAKE_BINARY_DIR}/art-files.txt
  COMMENT "Baking the art"
  VERBATIM)
add_custom_target(bake-art ALL DEPENDS ${baked_art_folder}/atlas.txt)
