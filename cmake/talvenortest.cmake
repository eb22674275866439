find_package(GTest REQUIRED)
include(GoogleTest)

# talvenor_add_test(<name> SOURCES <files...> [LIBS <targets...>] [GUI])
# One GoogleTest executable with our test main; its tests are listed in ctest.
function(talvenor_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE talvenor_testmain_gui)
  else()
    target_link_libraries(${name} PRIVATE talvenor_testmain)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} talvenor_cfg GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALVENOR_TEST=1" TIMEOUT 300)
endfunction()
