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

# The tests' own code is compiled without optimisation: with the sanitizers it compiles four to
# five times faster, and the code it tests keeps the program's flags.
set(RANGEDRILL_TEST_CODE_FLAGS -O0)
function(rangedrill_test_code target)
  target_compile_options(${target} PRIVATE ${RANGEDRILL_TEST_CODE_FLAGS})
endfunction()
