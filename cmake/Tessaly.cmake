# Helpers shared by the folder CMakeLists files.

# Release: the folders whose code a session runs about once (screens, their wiring, the platform
# stand-ins, the start's steps) are built with -O2, whose code is a fifth smaller than -O3's, so that
# the code a session runs takes fewer pages (some 350 KB fewer resident; -Os, half the size, slows the
# start by 5%); the folders of the frame, the physics and the loading of tables and levels keep -O3.
set(TESSALY_SIZE_OPTIMISED_FOLDERS platform shell ui home ads shop pass versus league analytics debug app)
function(tessaly_optimise_for_size target folder)
  if(CMAKE_BUILD_TYPE STREQUAL "Release" AND folder IN_LIST TESSALY_SIZE_OPTIMISED_FOLDERS)
    target_compile_options(${target} PRIVATE -O2)
  endif()
endfunction()

# tessaly_module(<name> [DEPENDS <targets>...] [LIBS <libs>...] [EXCLUDE <subfolders>...])
# Builds src/<name>/*.cpp (with its subfolders) into the static library tessaly_<name>. The subfolders
# named by EXCLUDE are left out: they build targets of their own (a backend with its own libraries).
function(tessaly_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${name}/${sub}/")
  endforeach()
  # The desktop backend (window, GL, audio) is a library of its own, so the headless build never
  # links SDL or GL.
  list(FILTER sources EXCLUDE REGEX "/src/${name}/desktop/")
  if(sources)
    add_library(tessaly_${name} STATIC ${sources})
    tessaly_optimise_for_size(tessaly_${name} ${name})
    target_include_directories(tessaly_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(tessaly_${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBS})
  else()
    # A folder without sources yet: an interface library, so later folders can name it.
    add_library(tessaly_${name} INTERFACE)
    target_include_directories(tessaly_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(tessaly_${name} INTERFACE ${ARG_DEPENDS} ${ARG_LIBS})
  endif()
endfunction()

# tessaly_test(<name> [DEPENDS <targets>...])
# Builds tests/<name>/*.cpp into test_<name> and registers it with ctest.
function(tessaly_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPENDS} tessaly_testsupport GTest::gtest GTest::gmock)
  # Tests read the compiled content of the resources folder.
  if(TARGET tessaly_content)
    add_dependencies(test_${name} tessaly_content)
  endif()
  add_test(NAME ${name} COMMAND test_${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "TESSALY_RESOURCES=${TESSALY_RESOURCES_DIR};TESSALY_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
