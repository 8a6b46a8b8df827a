# Test registration shared by both builds.
#   cg_test(NAME name SOURCES ... LIBS ... [DEPENDS target...] [NATIVE_ONLY] [WIN32_ONLY])
# DEPENDS: targets the test needs built beside it (the DLL, the pictures).
#   cg_script_test(NAME name COMMAND ...)   a test that is a script or a tool run
# Both give the test a time limit: a loop fails its test instead of hanging the
# suite (time_limits_test checks that no test goes without one).
# Native tests link the system GoogleTest; win32 tests link GoogleTest built from
# Debian's sources with the cross compiler and run under Wine (see scripts/test.sh,
# which provides the display and the Wine prefix).
enable_testing()

if(CG_WIN32)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # GoogleTest's own sources do not pass our warning set.
  target_compile_options(gtest PRIVATE -w)
  target_compile_options(gtest_main PRIVATE -w)
  set(CG_GTEST_LIBS gtest_main gtest)
else()
  find_package(GTest REQUIRED)
  set(CG_GTEST_LIBS GTest::gtest_main GTest::gtest)
endif()

function(cg_test)
  cmake_parse_arguments(T "NATIVE_ONLY;WIN32_ONLY" "NAME" "SOURCES;LIBS;DEPENDS" ${ARGN})
  if((T_NATIVE_ONLY AND CG_WIN32) OR (T_WIN32_ONLY AND NOT CG_WIN32))
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${CG_GTEST_LIBS})
  # Shared test helpers sit at the top of tests/.
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  if(T_DEPENDS)
    add_dependencies(${T_NAME} ${T_DEPENDS})
  endif()
  if(CG_WIN32)
    add_test(NAME ${T_NAME} COMMAND wine $<TARGET_FILE:${T_NAME}>
             WORKING_DIRECTORY $<TARGET_FILE_DIR:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  cg_time_limit(${T_NAME})
endfunction()

function(cg_script_test)
  cmake_parse_arguments(T "" "NAME" "COMMAND" ${ARGN})
  add_test(NAME ${T_NAME} COMMAND ${T_COMMAND})
  cg_time_limit(${T_NAME})
endfunction()

# Seconds one test may run. The slowest (the reader's tests with sanitizers,
# the walks under Wine in a fresh prefix) take well under a minute.
function(cg_time_limit name)
  set_tests_properties(${name} PROPERTIES TIMEOUT 240)
endfunction()
