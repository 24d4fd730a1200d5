# Read by ctest each time it starts: asks shell_test.py for its cases and adds each
# as a test of its own, so that a new case needs no change to the build. Expects
# HV_GUI_CMAKE, HV_GUI_PYTHON, HV_GUI_SCRIPT and HV_GUI_ENVIRONMENT (the cases'
# environment, a list of NAME=VALUE), set by the file the build generates.
execute_process(
  COMMAND ${HV_GUI_CMAKE} -E env ${HV_GUI_ENVIRONMENT} ${HV_GUI_PYTHON} ${HV_GUI_SCRIPT} --list
  OUTPUT_VARIABLE hv_listed
  ERROR_VARIABLE hv_listing_errors
  RESULT_VARIABLE hv_listing_status)

string(REPLACE "\n" ";" hv_lines "${hv_listed}")
set(hv_cases "")
foreach(hv_line IN LISTS hv_lines)
  if(hv_line MATCHES "^[A-Za-z_][A-Za-z0-9_]*\\.(test[A-Za-z0-9_]*)$")
    list(APPEND hv_cases "${hv_line}")
  endif()
endforeach()

if(NOT hv_listing_status EQUAL 0 OR NOT hv_cases)
  # A listing that fails or finds nothing becomes one failing test that says why,
  # so that the real windows cannot pass by running no case.
  add_test(gui.cases_are_listed ${HV_GUI_CMAKE} -E echo
           "${HV_GUI_SCRIPT} --list ended with ${hv_listing_status} and named no case:\n${hv_listing_errors}")
  set_tests_properties(gui.cases_are_listed PROPERTIES LABELS gui WILL_FAIL TRUE)
  return()
endif()

foreach(hv_case IN LISTS hv_cases)
  string(REGEX REPLACE "^.*\\." "" hv_name "${hv_case}")
  # Cases of the web application in the shell need the end-to-end run's build and
  # devserver: web/e2e/run.sh runs them under their own label.
  if(hv_name MATCHES "^test_web_app_")
    set(hv_label frame)
    set(hv_timeout 90)
  else()
    set(hv_label gui)
    set(hv_timeout 60)
  endif()
  add_test(gui.${hv_name} ${HV_GUI_PYTHON} ${HV_GUI_SCRIPT} ${hv_case})
  set_tests_properties(gui.${hv_name} PROPERTIES
    LABELS ${hv_label}
    RESOURCE_LOCK desktop
    TIMEOUT ${hv_timeout}
    ENVIRONMENT "${HV_GUI_ENVIRONMENT}")
endforeach()
