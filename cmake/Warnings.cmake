# Strict warnings for our own targets only; third-party code (ImGui) is compiled without them.
function(rangedrill_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# AddressSanitizer + UndefinedBehaviorSanitizer, for the unit tests and their copy of the core.
set(RANGEDRILL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
function(rangedrill_sanitize target)
  if(RANGEDRILL_SANITIZE_TESTS)
    target_compile_options(${target} PRIVATE ${RANGEDRILL_SANITIZER_FLAGS})
    target_link_options(${target} PUBLIC ${RANGEDRILL_SANITIZER_FLAGS})
  endif()
endfunction()
