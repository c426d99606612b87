# -DLAB14_SANITIZE=ON builds every target defined after this file is
# included (the program, its libraries and every test) with AddressSanitizer
# and UndefinedBehaviorSanitizer, and makes ctest in that build folder run the
# tests so that any report fails the test. `make test-sanitize` uses it.
option(LAB14_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(NOT LAB14_SANITIZE)
    return()
endif()
if(MSVC)
    message(FATAL_ERROR "LAB14_SANITIZE needs GCC or Clang")
endif()

# No recovery: the first report of either sanitizer ends the process.
# _GLIBCXX_ASSERTIONS adds bounds checks to the standard containers.
set(lab14_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(${lab14_sanitize_flags})
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(${lab14_sanitize_flags})

# ctest reads this before it starts any test, so every test, also one added
# later, runs with these options unless the caller set them already. Leaks
# listed in lsan.supp are in system libraries, not in the program.
# strict_string_checks stays off: it reads a strndup() source up to its NUL
# even where the length given is shorter, and so reports the X keyboard
# library's legal strndup() of a counted string when the program runs on X11.
set(lab14_lsan_supp ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/sanitize-env.cmake @ONLY CONTENT [[
foreach(pair
        "ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:print_stacktrace=1:check_initialization_order=1:detect_stack_use_after_return=1"
        "UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1"
        "LSAN_OPTIONS=suppressions=@lab14_lsan_supp@:print_suppressions=0")
    string(REGEX MATCH "^[A-Z_]+" name "${pair}")
    string(LENGTH "${name}=" skip)
    string(SUBSTRING "${pair}" ${skip} -1 value)
    if(NOT DEFINED ENV{${name}})
        set(ENV{${name}} "${value}")
    endif()
endforeach()
]])
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/sanitize-env.cmake)
