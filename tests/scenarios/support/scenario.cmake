# The scenario checker and stickerbook_scenarios(FOLDER): one CTest test per script in
# tests/scenarios/FOLDER/*.txt, run headless by scenario_check against a fresh data directory.
# Each scenarios/*.cmake includes this file; it is read once.
include_guard(GLOBAL)

add_executable(scenario_check ${CMAKE_CURRENT_LIST_DIR}/scenario_check.cpp)
target_link_libraries(scenario_check PRIVATE engine stickerbook_warnings)
stickerbook_precompile(scenario_check common)

function(stickerbook_scenarios folder)
  file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/scenarios/${folder}/*.txt)
  foreach(script IN LISTS scripts)
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME scenario.${folder}.${name}
      COMMAND scenario_check --game $<TARGET_FILE:stickerbook> --script ${script}
        --references ${PROJECT_SOURCE_DIR}/tests/backend/fixtures)
    set_tests_properties(scenario.${folder}.${name} PROPERTIES TIMEOUT 120 LABELS scenario)
  endforeach()
endfunction()
