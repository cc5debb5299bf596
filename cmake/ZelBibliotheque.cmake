# zel_bibliotheque(NOM LIENS ...): a static library made of every source of the calling folder.
function(zel_bibliotheque nom)
  cmake_parse_arguments(A "" "" "LIENS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${nom} STATIC ${sources})
  target_include_directories(${nom} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${nom} PUBLIC ${A_LIENS})
endfunction()

# zel_test(NOM DOSSIER LIENS ...): one GoogleTest program per test folder.
function(zel_test nom dossier)
  cmake_parse_arguments(A "" "" "LIENS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dossier}/*.cpp)
  add_executable(${nom} ${sources})
  target_include_directories(${nom} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  # A folder with its own main.cpp (a QApplication for widget tests) keeps it.
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dossier}/main.cpp)
    target_link_libraries(${nom} PRIVATE ${A_LIENS} zel_test_support GTest::gtest)
  else()
    target_link_libraries(${nom} PRIVATE ${A_LIENS} zel_test_support GTest::gtest_main)
  endif()
  target_compile_definitions(${nom} PRIVATE
    ZEL_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    ZEL_BIN="${CMAKE_BINARY_DIR}/bin")
  gtest_discover_tests(${nom} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
