# Helpers shared by the folders' CMakeLists.

# Adds every direct subfolder of the current folder that has a CMakeLists.txt,
# so a new folder joins the build without touching its parent. Arguments
# name folders to leave out.
function(suite_add_subfolders)
  set(skip ${ARGN})
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(child IN_LIST skip)
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# suite_program(<target> <folder-under-stage> sources...)
# A GUI program placed into the install tree at stage/<folder>/<target>.
function(suite_program target folder)
  add_executable(${target} ${ARGN})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_STAGE}/${folder})
endfunction()

# suite_stage_files(<folder-under-stage> files...): copies data files beside a program.
function(suite_stage_files folder)
  foreach(f IN LISTS ARGN)
    get_filename_component(name ${f} NAME)
    configure_file(${f} ${SUITE_STAGE}/${folder}/${name} COPYONLY)
  endforeach()
endfunction()

# suite_test(<target> sources... LIBS libs...): one GoogleTest program run by CTest
# on the offscreen platform with a private runtime folder.
function(suite_test target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${target} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE suite_test_main ${ARG_LIBS})
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;SUITE_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/fixtures;SUITE_STAGE=${SUITE_STAGE}"
    TIMEOUT 600)
endfunction()
