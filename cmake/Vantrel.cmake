# vn_library(<folder> [DEPS <targets>...])
# One library per folder, named vn_<folder>, built from every source in the folder.
function(vn_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(vn_${folder} STATIC ${sources})
  target_include_directories(vn_${folder} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(vn_${folder} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# vn_compiler_family(<family> [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
# A command family: library vn_compilers_<family>, built from every source in
# compilers/<family>/ (its ui/ folder apart). A family uses vn_compilers_common and the layers
# below, never another family; DEPS and PRIVATE_DEPS name what else it links. The family
# "common" itself names the layers below. Call from compilers/CMakeLists.txt.
function(vn_compiler_family family)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  foreach(dep IN LISTS ARG_DEPS ARG_PRIVATE_DEPS)
    if(dep MATCHES "^vn_compilers_" AND NOT dep STREQUAL "vn_compilers_common")
      message(FATAL_ERROR "Family ${family} links ${dep}: families share code through compilers/common/ only")
    endif()
  endforeach()
  if(NOT family STREQUAL "common")
    list(PREPEND ARG_DEPS vn_compilers_common)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${family}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${family}/*.h")
  add_library(vn_compilers_${family} STATIC ${sources})
  target_include_directories(vn_compilers_${family} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(vn_compilers_${family} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# vn_ui_library(<folder> [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
# The windows of a folder: library vn_<folder>_ui, built from every source in <folder>/ui/. It
# uses its folder's library and Qt Widgets; DEPS names the other libraries (and their ui
# libraries) it uses. Only these libraries, shell/ and the tests link Qt Widgets.
function(vn_ui_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h")
  add_library(vn_${folder}_ui STATIC ${sources})
  target_include_directories(vn_${folder}_ui PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(vn_${folder}_ui PUBLIC vn_${folder} ${ARG_DEPS} Qt6::Widgets PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# vn_compiler_family_ui(<family> [DEPS <targets>...])
# The windows of one command family: library vn_compilers_<family>_ui, built from every source in
# compilers/<family>/ui/. It uses the compilers' library, the frames that several families show
# (vn_compilers_common_ui, itself made by this function as family "common") and Qt Widgets; DEPS
# names the other ui libraries it uses. A family's ui library never links another family's: what
# two families show lives in compilers/common/ui/. Each one joins vn_compilers_ui, the interface
# over all of them.
function(vn_compiler_family_ui family)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(dir "${PROJECT_SOURCE_DIR}/compilers/${family}/ui")
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  set(target vn_compilers_${family}_ui)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  if(NOT family STREQUAL "common")
    target_link_libraries(${target} PUBLIC vn_compilers_common_ui)
  endif()
  target_link_libraries(${target} PUBLIC vn_compilers_${family} ${ARG_DEPS} Qt6::Widgets)
  target_link_libraries(vn_compilers_ui INTERFACE ${target})
endfunction()

# vn_test(<folder> [QT_APP None|Core|Gui|Widgets] [INSTALL <functions>...] [SOURCES <files>...]
#         [DEPS <targets>...])
# One GoogleTest executable per folder of tests/, each test registered with CTest. QT_APP picks
# the Qt application object that the shared main creates before the tests run (default Core);
# INSTALL names the install functions of the ui libraries (Install_Settings_UI, ...) that the
# main calls after creating it, as the program's start-up does; Register_Program_Commands (with
# DEPS vn_shell) installs the program's command families, whose declarations give every command
# its option pages, feature flags and input columns. SOURCES adds support files of
# another test folder (the model tests' fixtures, for the ui tests beside them).
function(vn_test folder)
  cmake_parse_arguments(ARG "" "QT_APP" "DEPS;INSTALL;SOURCES" ${ARGN})
  if(NOT ARG_QT_APP)
    set(ARG_QT_APP Core)
  endif()
  set(app_None 0)
  set(app_Core 1)
  set(app_Gui 2)
  set(app_Widgets 3)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(setup "${CMAKE_CURRENT_BINARY_DIR}/test_${folder}_setup.cpp")
  set(setup_text "// Generated by vn_test: the install calls of the windows these tests use.\n")
  foreach(fn IN LISTS ARG_INSTALL)
    string(APPEND setup_text "void ${fn}();\n")
  endforeach()
  string(APPEND setup_text "void Vn_Test_Setup()\n{\n")
  foreach(fn IN LISTS ARG_INSTALL)
    string(APPEND setup_text "    ${fn}();\n")
  endforeach()
  string(APPEND setup_text "}\n")
  file(CONFIGURE OUTPUT "${setup}" CONTENT "${setup_text}")
  add_executable(test_${folder} ${sources} ${ARG_SOURCES} "${setup}" "${PROJECT_SOURCE_DIR}/tests/common/TestMain.cpp")
  target_link_libraries(test_${folder} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock Qt6::Widgets)
  target_include_directories(test_${folder} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_compile_definitions(test_${folder} PRIVATE
    VN_TEST_QT_APP=${app_${ARG_QT_APP}}
    VN_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    VN_TABLES_DIR="${PROJECT_SOURCE_DIR}/tables")
  gtest_discover_tests(test_${folder}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# vn_write_link_map(<file>)
# Writes every library and program of the build with the folder it is defined in, its sources
# and its link libraries (direct and interface, imported targets' interfaces included), one JSON
# object per target, for the layer check of tests/layers. Call once, after every folder was added.
function(vn_write_link_map file)
  set(dirs "${PROJECT_SOURCE_DIR}")
  set(targets "")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(sub DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${sub})
    get_property(here DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND targets ${here})
  endwhile()
  set(seen "")
  set(entries "")
  while(targets)
    list(POP_FRONT targets t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    get_target_property(imported ${t} IMPORTED)
    set(dir "")
    set(links "")
    set(sources "")
    if(NOT imported)
      get_target_property(dir ${t} SOURCE_DIR)
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${t} LINK_LIBRARIES)
        get_target_property(sources ${t} SOURCES)
      endif()
    endif()
    set(quoted_sources "")
    foreach(src IN LISTS sources)
      if(src AND NOT src MATCHES "^\\$<")
        list(APPEND quoted_sources "\"${src}\"")
      endif()
    endforeach()
    list(JOIN quoted_sources ", " quoted_sources)
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    set(all "")
    foreach(l IN LISTS links iface)
      if(l AND NOT l MATCHES "-NOTFOUND$")
        # Generator expressions keep the target names they wrap ($<LINK_ONLY:Qt6::Widgets>).
        string(REGEX MATCHALL "[A-Za-z0-9_.+-]+::[A-Za-z0-9_.+-]+|[A-Za-z0-9_.+-]+" names "${l}")
        foreach(n IN LISTS names)
          if(TARGET ${n})
            list(APPEND all ${n})
            list(APPEND targets ${n})
          elseif(n MATCHES "::")
            # An imported target of one folder only (find_package there): kept by its name.
            list(APPEND all ${n})
          endif()
        endforeach()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES all)
    set(quoted "")
    foreach(n IN LISTS all)
      list(APPEND quoted "\"${n}\"")
    endforeach()
    list(JOIN quoted ", " quoted)
    string(APPEND entries "  {\"name\": \"${t}\", \"type\": \"${type}\", \"dir\": \"${dir}\", \"links\": [${quoted}], \"sources\": [${quoted_sources}]},\n")
  endwhile()
  string(REGEX REPLACE ",\n$" "\n" entries "${entries}")
  file(CONFIGURE OUTPUT "${file}" CONTENT "[\n${entries}]\n" @ONLY)
endfunction()
