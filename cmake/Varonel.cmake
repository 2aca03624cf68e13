# Build helpers shared by every folder of the project.

# Adds each named folder that has a CMakeLists.txt (folders appear as the work on them lands).
function(varonel_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# A static library made of every .cpp of the calling folder (and the folders named in SUBDIRS).
# Includes are written from the project root ("tables/BazaUnit.h").
function(varonel_add_library name)
  cmake_parse_arguments(ARG "" "" "SUBDIRS;EXCLUDE;LINK" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(sub ${ARG_SUBDIRS})
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.h)
  endforeach()
  file(GLOB files CONFIGURE_DEPENDS ${globs})
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER files EXCLUDE REGEX "/${ex}$")
  endforeach()
  set(sources ${files})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${files})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  else()
    # Nothing to compile yet: an interface library keeps the dependents building.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# Test programs read the packed tables of the build tree (data/ defines varonel_data).
function(varonel_depend_on_data target)
  if(TARGET varonel_data)
    add_dependencies(${target} varonel_data)
  endif()
endfunction()

set(VARONEL_TEST_DEFINITIONS
    VARONEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VARONEL_BINARY_DIR="${PROJECT_BINARY_DIR}")

# Precompiled headers for the test programs, one per kind, each built once by a small
# carrier program and reused by every program of its kind; the headers they hold take
# most of the compile time of a test file. Only test programs use them, so a unit that
# forgets an include still fails the release build.
#
# A program reuses a precompiled header only when it is compiled the same way: Qt makes
# the programs that link it position-independent (-fPIC), so every test program and
# carrier is; and Qt Test defines the build folder of each program, so the Qt Test
# carrier is made per test folder.
function(varonel_add_pch_carrier name link)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/support/pch/carrier.cpp)
  varonel_make_position_independent(${name})
  target_compile_definitions(${name} PRIVATE ${VARONEL_TEST_DEFINITIONS})
  target_link_libraries(${name} PRIVATE ${link})
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

function(varonel_make_position_independent target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${target} PRIVATE -fPIC)
endfunction()

function(varonel_use_test_pch target carrier)
  varonel_make_position_independent(${target})
  if(TARGET ${carrier})
    target_precompile_headers(${target} REUSE_FROM ${carrier})
  endif()
endfunction()

# One GoogleTest program of every *_test.cpp of the calling folder (and the folders named
# in SUBDIRS): tests_<folder>. Every test program links tests/support (test_support).
function(varonel_add_gtests folder)
  cmake_parse_arguments(ARG "" "" "SUBDIRS;LINK" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*_support.cpp)
  foreach(sub ${ARG_SUBDIRS})
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*_test.cpp
                      ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*_support.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  if(NOT sources)
    return()
  endif()
  set(exe tests_${folder})
  add_executable(${exe} ${sources})
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${exe} PRIVATE ${VARONEL_TEST_DEFINITIONS})
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${exe} PRIVATE ${ARG_LINK} test_support GTest::gmock GTest::gtest_main)
  varonel_use_test_pch(${exe} varonel_pch_gtest)
  varonel_depend_on_data(${exe})
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()

# One Qt Test program per *_qtest.cpp of the calling folder (each has its own QTEST_MAIN).
function(varonel_add_qtests folder)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_qtest.cpp)
  if(sources AND VARONEL_PCH)
    varonel_add_pch_carrier(varonel_pch_qtest_${folder} "Qt6::Test;Qt6::Widgets;Qt6::PrintSupport;Qt6::Network"
        <QTest> <QApplication> <QSignalSpy> <QTemporaryDir> <QTextCursor> <QTextDocument>
        <QTextEdit> <QMainWindow> <QMdiArea> <QMdiSubWindow> <QPushButton> <QLabel> <QTimer>
        <functional> <map> <memory> <string> <vector>)
  endif()
  foreach(src ${sources})
    get_filename_component(base ${src} NAME_WE)
    set(exe ${folder}_${base})
    add_executable(${exe} ${src})
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_compile_definitions(${exe} PRIVATE ${VARONEL_TEST_DEFINITIONS})
    target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${exe} PRIVATE ${ARG_LINK} test_support Qt6::Test)
    varonel_use_test_pch(${exe} varonel_pch_qtest_${folder})
    varonel_depend_on_data(${exe})
    add_test(NAME ${exe} COMMAND ${exe} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(${exe} PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()
