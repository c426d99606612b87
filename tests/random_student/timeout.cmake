# Run by ctest before the tests: the random student's limit, by the rule of
# its Qt Test limit (randomstudent.h: QTEST_FUNCTION_TIMEOUT when it is set,
# else 30 ms an event and at least 5 minutes), and a minute more, so that Qt
# Test's limit, which says where the run stood, comes first.
set(limit_ms 300000)
if("$ENV{QTEST_FUNCTION_TIMEOUT}" MATCHES "^[1-9][0-9]*$")
    set(limit_ms "$ENV{QTEST_FUNCTION_TIMEOUT}")
elseif("$ENV{LAB14_RANDOM_EVENTS}" MATCHES "^[1-9][0-9]*$")
    math(EXPR limit_ms "$ENV{LAB14_RANDOM_EVENTS} * 30")
    if(limit_ms LESS 300000)
        set(limit_ms 300000)
    endif()
endif()
math(EXPR limit_s "${limit_ms} / 1000 + 60")
set_tests_properties(tst_random_student PROPERTIES TIMEOUT ${limit_s})
