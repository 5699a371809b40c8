# The target `bake-sound`: each tune and recipe of assets/sound/ becomes a clip of the same name.

block()
  set(baker ${PROJECT_SOURCE_DIR}/tools/bake-sound)
  file(GLOB sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/assets/sound/*.abc
    ${PROJECT_SOURCE_DIR}/assets/sound/*.sox)

  set(clips "")
  foreach(source IN LISTS sources)
    cmake_path(GET source STEM name)
    set(clip ${CMAKE_BINARY_DIR}/assets/baked/sound/${name}.ogg)
    add_custom_command(
      OUTPUT ${clip}
      COMMAND ${baker} ${source} ${clip}
      DEPENDS ${baker} ${source}
      COMMENT "Baking sound ${name}"
      VERBATIM)
    list(APPEND clips ${clip})
  endforeach()

  add_custom_target(bake-sound ALL DEPENDS ${clips})
endblock()
