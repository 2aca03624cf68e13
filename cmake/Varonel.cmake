# Build helpers shared by every folder of the project.

# Adds each named folder that has a CMakeLists.txt (folders appear as the work on them lands).
function(varonel_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Unity builds: CMake compiles the .cpp files of a library or test program in batches,
# each batch one translation unit that includes its files in turn. The headers a batch
# shares are then parsed once instead of once per file, which more than halves the
# compile time of the sanitizer build. Turn it off (-DVARONEL_UNITY=OFF) when editing one
# file over and over: a change then recompiles that file, not its batch.
#
# The files of a batch share one unit, so their file-local names (anonymous namespaces,
# `static` functions and constants) must differ across the batch: two files that each
# define a local `startsWith`, or `decimal(int)` beside `decimal(long long)`, no longer
# compile together. A new .cpp, test or not, avoids that by giving its local helpers and
# constants names of its own (after what the file does, e.g. `possessiveRows` rather than
# `rows`) or by taking a shared helper from a header; a test's fixture and suite names are
# program-wide anyway. Two helpers of one name but other parameter types may compile side
# by side and a call then pick the other one: name them apart too. A file that must stay
# alone (shell/KeyboardState.cpp, whose X11 macros break the Qt headers after it) is named
# after APART in its folder's varonel_add_library or varonel_add_gtests call.
option(VARONEL_UNITY "Compile libraries and test programs in unity batches" ON)
set(VARONEL_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")

# `apart`: the calling folder's files (paths below it) compiled each on its own.
function(varonel_unity target apart)
  if(VARONEL_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VARONEL_UNITY_BATCH})
    # g++ takes a file of a batch for a header, and a test fixture in its anonymous
    # namespace for a type that headers must not give out.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    foreach(file ${apart})
      if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
        message(WARNING "${target}: APART names ${file}, which is not in ${CMAKE_CURRENT_SOURCE_DIR}")
      endif()
      set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
  endif()
endfunction()

# A static library made of every .cpp of the calling folder (and the folders named in SUBDIRS);
# APART names files kept out of the unity batches.
# Includes are written from the project root ("tables/BazaUnit.h").
function(varonel_add_library name)
  cmake_parse_arguments(ARG "" "" "SUBDIRS;EXCLUDE;LINK;APART" ${ARGN})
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
    varonel_unity(${name} "${ARG_APART}")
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
# APART names test files kept out of the unity batches.
#
# CTest runs the program in shards, one process per shard (tests_<folder>.shard<i>of<n>),
# one shard per VARONEL_TEST_FILES_PER_SHARD test files: gtest's own sharding deals the
# cases round robin. A process per case would start the sanitizer runtime and load the
# shipped tables a thousand times over. gtest's output names every case it runs and each
# one that fails; to run one case alone:
#   build-test/tests/tests_<folder> --gtest_filter='Suite.Case'
set(VARONEL_TEST_FILES_PER_SHARD 6 CACHE STRING "Test files per CTest entry of a GoogleTest program")

function(varonel_add_gtests folder)
  cmake_parse_arguments(ARG "" "" "SUBDIRS;LINK;APART" ${ARGN})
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
  varonel_unity(${exe} "${ARG_APART}")
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${exe} PRIVATE ${VARONEL_TEST_DEFINITIONS})
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${exe} PRIVATE ${ARG_LINK} test_support GTest::gmock GTest::gtest_main)
  varonel_use_test_pch(${exe} varonel_pch_gtest)
  varonel_depend_on_data(${exe})

  set(tests ${sources})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  list(LENGTH tests count)
  math(EXPR shards "(${count} + ${VARONEL_TEST_FILES_PER_SHARD} - 1) / ${VARONEL_TEST_FILES_PER_SHARD}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  foreach(i RANGE 1 ${shards})
    math(EXPR index "${i} - 1")
    set(name ${exe}.shard${i}of${shards})
    add_test(NAME ${name} COMMAND ${exe} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# The Qt Test files of the calling folder, *_qtest.cpp, share one program, qtests_<folder>
# (a sanitizer link with Qt takes long, one per file took most of the test build). Each
# file keeps its QTEST_MAIN: compiled with tests/support/qtest/QTestRegistry.h ahead of it,
# the macro registers the test object under the file's name, and the program's main
# (tests/support/qtest/QTestMain.cpp) runs the one named first on its command line, in a
# process of its own as before. CTest names each after its file: <folder>_<file>.
# To run one alone: build-test/tests/qtests_shell MAIN_qtest [Qt Test options].
function(varonel_add_qtests folder)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_qtest.cpp)
  if(NOT sources)
    return()
  endif()
  if(VARONEL_PCH)
    varonel_add_pch_carrier(varonel_pch_qtest_${folder} "Qt6::Test;Qt6::Widgets;Qt6::PrintSupport;Qt6::Network"
        <QTest> <QApplication> <QSignalSpy> <QTemporaryDir> <QTextCursor> <QTextDocument>
        <QTextEdit> <QMainWindow> <QMdiArea> <QMdiSubWindow> <QPushButton> <QLabel> <QTimer>
        <functional> <map> <memory> <string> <vector>)
  endif()
  set(exe qtests_${folder})
  add_executable(${exe} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/qtest/QTestMain.cpp)
  # The files go in unity batches like the other test programs, each preceded by the
  # registry header, which the unity source puts in front of it; with VARONEL_UNITY off
  # unity stays on, one file per unit, for the header's sake.
  varonel_unity(${exe} "")
  if(NOT VARONEL_UNITY)
    set_target_properties(${exe} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 1)
  endif()
  set_target_properties(${exe} PROPERTIES
      AUTOMOC ON
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
      UNITY_BUILD_CODE_BEFORE_INCLUDE "#include \"tests/support/qtest/QTestRegistry.h\"")
  set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/support/qtest/QTestMain.cpp
      TARGET_DIRECTORY ${exe} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_compile_definitions(${exe} PRIVATE ${VARONEL_TEST_DEFINITIONS})
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${exe} PRIVATE ${ARG_LINK} test_support Qt6::Test)
  varonel_use_test_pch(${exe} varonel_pch_qtest_${folder})
  varonel_depend_on_data(${exe})
  foreach(src ${sources})
    get_filename_component(base ${src} NAME_WE)
    set(name ${folder}_${base})
    add_test(NAME ${name} COMMAND ${exe} ${base} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()
