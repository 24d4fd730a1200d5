# The web build inside the executable: a host tool compresses the files of a build
# directory and finds their perfect hash, and its output becomes a static library.
enable_language(ASM)

add_executable(hv_embed_assets ${CMAKE_CURRENT_LIST_DIR}/../tools/embed_assets.cpp)
target_link_libraries(hv_embed_assets PRIVATE hv_core)

# hv_asset_library(<target> <web build dir> [NAME <identifier>])
#
# Makes the static library <target> that defines `const hv::AssetTable& hv::<NAME>()`
# (NAME defaults to embedded_assets) over the files under <web build dir>. The table
# is generated again when a file there changes, appears or goes; a directory that
# does not exist gives an empty table.
function(hv_asset_library target dist)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "NAME" "")
  if(NOT arg_NAME)
    set(arg_NAME embedded_assets)
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(index ${out}/assets_index.cpp)
  set(assembler ${out}/assets_blob.S)
  set(blob ${out}/assets_blob.bin)

  # CONFIGURE_DEPENDS re-globs on every build, so new and deleted files are seen.
  # A deletion leaves every remaining input older than the outputs, so the list
  # itself is an input too; it is rewritten only when it changes.
  file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${dist}/*")
  list(SORT files)
  list(JOIN files "\n" listing)
  set(inputs ${out}/inputs.txt)
  set(previous "")
  if(EXISTS ${inputs})
    file(READ ${inputs} previous)
  endif()
  if(NOT EXISTS ${inputs} OR NOT previous STREQUAL listing)
    file(WRITE ${inputs} "${listing}")
  endif()

  add_custom_command(
    OUTPUT ${index} ${assembler} ${blob}
    COMMAND hv_embed_assets ${dist} ${out} --name ${arg_NAME}
    DEPENDS hv_embed_assets ${files} ${inputs}
    COMMENT "Embedding the web build ${dist}"
    VERBATIM)
  # The assembler pulls the blob in with .incbin, which no dependency scanner sees.
  set_source_files_properties(${assembler} PROPERTIES OBJECT_DEPENDS ${blob})
  add_library(${target} STATIC ${index} ${assembler})
  target_link_libraries(${target} PUBLIC hv_core)
endfunction()
