# tilepaint_library(NAME folder DEPS ...): a static library of every .cpp below the folder.
# Sources are globbed (CONFIGURE_DEPENDS), so adding a file needs no edit here.
function(tilepaint_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp" "// placeholder: the folder has no sources yet\n")
    set(sources "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# tilepaint_test(NAME folder LIBS ...): one GoogleTest executable per folder, registered with CTest.
function(tilepaint_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tilepaint_testcommon GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TILEPAINT_ASSET_DIR="${TILEPAINT_ASSET_DIR}"
    TILEPAINT_RESOURCE_DIR="${TILEPAINT_RESOURCE_DIR}"
    TILEPAINT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TILEPAINT_TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}"
    TILEPAINT_FIXTURE_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()
