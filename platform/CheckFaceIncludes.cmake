# Fails when a file of the face or the seam includes a header from a room's folder. Run by the
# platform_face_includes target with FILES, a list of the files to read.
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](qt|web|posix)/")
  if(lines)
    list(GET lines 0 line)
    message(FATAL_ERROR "${file} includes a room's header: ${line}")
  endif()
endforeach()
