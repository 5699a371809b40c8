# Gives a target every source file in a folder and below it, apart from a main.cpp.
function(add_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
endfunction()

option(HEARTHMERE_JOIN_FOLDERS "Compile the files of a folder as one unit; turn it off for tools that read file by file" ON)

# Compiles a target's sources as one unit per folder. Most of a small file's time goes into the standard
# library's templates, which a unit works out once. In return, private names are unique within a folder.
function(join_folders target)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    cmake_path(NORMAL_PATH source OUTPUT_VARIABLE folder)
    cmake_path(GET folder PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${folder} group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${HEARTHMERE_JOIN_FOLDERS} UNITY_BUILD_MODE GROUP)
  # g++ takes a joined file for a header, in which a private type would be a fault.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
