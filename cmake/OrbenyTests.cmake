# orbeny_gtest(NAME SOURCES... LIBS ...): a GoogleTest executable registered with ctest,
# with the plain test steps of orbeny_testsupport_core.
# orbeny_qtest(NAME SOURCES... LIBS ...): a QtTest executable, run offscreen,
# with the fakes and window steps of orbeny_testsupport.
# Every test gets a program folder of its own so tests never touch the user's;
# it is emptied before each run so that no run sees what an earlier one left.
function(_orbeny_add_test name)
    set(root ${CMAKE_BINARY_DIR}/testroot/${name})
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DPROGRAM=$<TARGET_FILE:${name}>
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RunTest.cmake)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;ORBENY_ROOT=${root};ORBENY_TEST_DATA=${CMAKE_SOURCE_DIR}"
        TIMEOUT 300)
endfunction()

function(orbeny_gtest name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} orbeny_testsupport_core GTest::gtest GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    _orbeny_add_test(${name})
endfunction()

function(orbeny_qtest name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} orbeny_testsupport Qt6::Test Qt6::Widgets)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    _orbeny_add_test(${name})
endfunction()

# orbeny_runs_programs(NAME): the test runs the built programs as processes of
# their own with the test robot in them (common/testsupport/programprocess.h).
function(orbeny_runs_programs name)
    target_compile_definitions(${name} PRIVATE ORBENY_PROGRAMS="$<TARGET_FILE_DIR:vlwin325>"
                                               ORBENY_ROBOT="$<TARGET_FILE:orbeny_robot>")
    add_dependencies(${name} vlwin325 tallycut vevora vlcalc orbeny-access orbeny_robot)
endfunction()
