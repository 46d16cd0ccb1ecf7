find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# Tests find their assets beside their executable, like the game, and the scripts there too.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
file(CREATE_LINK ../assets ${PROJECT_BINARY_DIR}/tests/assets SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/play ${PROJECT_BINARY_DIR}/tests/play SYMBOLIC)

pellmoor_library(test_support tests/support playtest_runner GTest::gmock)
target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)

function(pellmoor_tests folder)
  pellmoor_sources(sources tests/${folder})
  add_executable(${folder}_tests ${sources})
  target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  set_target_properties(${folder}_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  add_dependencies(${folder}_tests assets)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    TEST_PREFIX ${folder}. PROPERTIES TIMEOUT 900)
endfunction()

pellmoor_tests(engine engine PkgConfig::SDL)
pellmoor_tests(platform platform PkgConfig::SQLITE)
foreach(folder foundation services campus store rewards screens scenes app devtools)
  pellmoor_tests(${folder} test_support)
endforeach()
set_source_files_properties(tests/app/translations_test.cpp PROPERTIES
  COMPILE_DEFINITIONS PELLMOOR_SOURCES="${PROJECT_SOURCE_DIR}/src")

file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/play/*.play)
foreach(script ${scripts})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME play.${name} COMMAND playtest ${script}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  set_tests_properties(play.${name} PROPERTIES TIMEOUT 900)
endforeach()

foreach(variant 0 1)
  add_test(NAME balance.variant${variant}
    COMMAND balance --city 2 --variant ${variant} --svg balance${variant}.svg
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  set_tests_properties(balance.variant${variant} PROPERTIES TIMEOUT 900)
endforeach()

file(GLOB translations CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/translations/*.json)
foreach(translation ${translations})
  get_filename_component(language ${translation} NAME_WE)
  add_test(NAME tour.${language}
    COMMAND playtest ${PROJECT_SOURCE_DIR}/tests/play/parts/tour.play --lang ${language}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  set_tests_properties(tour.${language} PROPERTIES TIMEOUT 900)
endforeach()

pellmoor_sources(sources tools/bench)
add_executable(bench ${sources})
target_link_libraries(bench PRIVATE playtest_runner PkgConfig::SDL benchmark::benchmark_main)
add_dependencies(bench assets)
set_property(TARGET bench APPEND PROPERTY LINK_DEPENDS ${PELLMOOR_CODE_ORDER})

# The order is recorded from the optimised build, whose functions the others do not all have.
if(CMAKE_CXX_FLAGS MATCHES "-O2")
  add_test(NAME frame_code_order COMMAND ${PELLMOOR_PYTHON} -B
    ${PROJECT_SOURCE_DIR}/tools/bench/check_frame_code_order.py $<TARGET_FILE:pellmoor>
    $<TARGET_FILE:bench> ${PELLMOOR_CODE_ORDER})
endif()
add_test(NAME layers COMMAND ${PELLMOOR_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/check_layers.py)
add_test(NAME assets
  COMMAND ${PELLMOOR_PYTHON} -B ${PROJECT_SOURCE_DIR}/tests/assets/build_assets_test.py)
add_test(NAME sound
  COMMAND ${PELLMOOR_PYTHON} -B ${PROJECT_SOURCE_DIR}/tests/assets/sound_test.py ${PROJECT_BINARY_DIR})
foreach(name window kill)
  add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" ${PELLMOOR_PYTHON} -B
    ${PROJECT_SOURCE_DIR}/tests/window/${name}_test.py ${PROJECT_BINARY_DIR})
  # Two that start together may pick the same display.
  set_tests_properties(${name} PROPERTIES RESOURCE_LOCK display)
endforeach()
