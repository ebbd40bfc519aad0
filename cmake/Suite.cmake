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

# suite_batch_sources(<target>): larger batches for a test program, whose
# files share the heavy Qt and GoogleTest headers and compile unoptimised.
function(suite_batch_sources target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 12)
endfunction()

# suite_test(<target> sources... LIBS libs...): one GoogleTest program run by CTest
# on the offscreen platform with a private runtime folder.
function(suite_test target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${target} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE suite_test_main ${ARG_LIBS})
  suite_batch_sources(${target})
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;SUITE_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/fixtures;SUITE_STAGE=${SUITE_STAGE}"
    TIMEOUT 600)
endfunction()

# suite_limit_automoc(<folder>): turns moc off for every target under the
# folder whose sources (and the headers beside them) hold no Q_OBJECT, so moc
# runs only where it has work.
function(suite_limit_automoc folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|MODULE_LIBRARY)$")
      continue()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(needs_moc FALSE)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      get_filename_component(stem ${source} NAME_WLE)
      get_filename_component(dir ${source} DIRECTORY)
      foreach(candidate ${source} ${dir}/${stem}.h)
        if(EXISTS ${candidate})
          file(STRINGS ${candidate} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
          if(hits)
            set(needs_moc TRUE)
            break()
          endif()
        endif()
      endforeach()
      if(needs_moc)
        break()
      endif()
    endforeach()
    if(NOT needs_moc)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
  get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    suite_limit_automoc(${child})
  endforeach()
endfunction()
