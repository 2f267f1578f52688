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

# vn_test(<folder> [QT_APP None|Core|Gui|Widgets] [DEPS <targets>...])
# One GoogleTest executable per folder of tests/, each test registered with CTest. QT_APP picks
# the Qt application object that the shared main creates before the tests run (default Core).
function(vn_test folder)
  cmake_parse_arguments(ARG "" "QT_APP" "DEPS" ${ARGN})
  if(NOT ARG_QT_APP)
    set(ARG_QT_APP Core)
  endif()
  set(app_None 0)
  set(app_Core 1)
  set(app_Gui 2)
  set(app_Widgets 3)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_executable(test_${folder} ${sources} "${PROJECT_SOURCE_DIR}/tests/common/TestMain.cpp")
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
