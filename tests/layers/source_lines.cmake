# lines_matching(<regex> <skip>): appends to `broken` every line of the trainer's sources that
# matches <regex>, as "trainer/<file>: <line>", passing over the files whose path below trainer/
# matches <skip> (a regular expression of whole paths).
function(lines_matching regex skip)
  file(GLOB_RECURSE files ${ROOT}/trainer/*.h ${ROOT}/trainer/*.cpp)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${ROOT}/trainer ${f})
    if(rel MATCHES "^(${skip})$")
      continue()
    endif()
    file(STRINGS ${f} lines REGEX "${regex}")
    foreach(line ${lines})
      string(STRIP "${line}" line)
      set(broken "${broken}\n  trainer/${rel}: ${line}")
    endforeach()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()
