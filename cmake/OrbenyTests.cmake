# orbeny_gtest(NAME SOURCES... LIBS ...): a GoogleTest executable registered with ctest.
# orbeny_qtest(NAME SOURCES... LIBS ...): a QtTest executable, run offscreen.
# Every test gets a program folder of its own so tests never touch the user's.
function(_orbeny_test_env name)
    set(root ${CMAKE_BINARY_DIR}/testroot/${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;ORBENY_ROOT=${root};ORBENY_TEST_DATA=${CMAKE_SOURCE_DIR}"
        TIMEOUT 300)
endfunction()

function(orbeny_gtest name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    _orbeny_test_env(${name})
endfunction()

function(orbeny_qtest name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test Qt6::Widgets)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    _orbeny_test_env(${name})
endfunction()
