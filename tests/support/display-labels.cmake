# Fails when a test whose script starts a display server, a window manager or a session bus
# carries neither the display nor the long label: a build without a display (the package's above
# all) leaves out only the tests so labelled, and would otherwise start servers of its own.
#
# Usage: cmake -DCTEST=PATH -DBUILD_DIR=PATH -P display-labels.cmake
cmake_minimum_required(VERSION 3.25)

# What a script runs to have a display or a bus of its own, directly or through the helpers
# that start them.
set(starts_servers
  "Xvfb|Xwayland|xvfb-run|weston|mutter|kwin_wayland|kwin_x11|openbox|dbus-daemon|dbus-launch|at-spi-bus-launcher|x-session\\.sh|a11y-session\\.sh")

# Sets ${out} to TRUE when the script, or one it sources, starts a server. Comment lines do not
# count; sourced helpers are found by name beside the script or in tests/support.
function(starts_a_server script out)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT EXISTS "${script}")
    return()
  endif()
  file(STRINGS "${script}" lines)
  get_filename_component(script_dir "${script}" DIRECTORY)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#")
      continue()
    endif()
    if(line MATCHES "(^|[^A-Za-z0-9_-])(${starts_servers})([^A-Za-z0-9_-]|$)")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(line MATCHES "(^|[ \t;&|])(source|\\.)[ \t]+\"?[^ \t\"]*/([A-Za-z0-9_.-]+\\.sh)")
      set(helper "${CMAKE_MATCH_3}")
      foreach(candidate "${script_dir}/${helper}" "${script_dir}/../support/${helper}")
        if(EXISTS "${candidate}")
          starts_a_server("${candidate}" helper_starts)
          if(helper_starts)
            set(${out} TRUE PARENT_SCOPE)
            return()
          endif()
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/test-listing.cmake)
zenkaro_read_listing(listing)

string(JSON count LENGTH "${listing}" tests)
math(EXPR last "${count} - 1")
set(unlabelled "")
set(checked 0)
foreach(i RANGE ${last})
  string(JSON name GET "${listing}" tests ${i} name)
  string(JSON arguments ERROR_VARIABLE no_command LENGTH "${listing}" tests ${i} command)
  if(no_command OR arguments EQUAL 0)
    continue()
  endif()
  string(JSON program GET "${listing}" tests ${i} command 0)
  if(NOT program MATCHES "\\.sh$")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  starts_a_server("${program}" starts)
  if(NOT starts)
    continue()
  endif()
  zenkaro_test_property("${listing}" ${i} LABELS labels)
  if(NOT "display" IN_LIST labels AND NOT "long" IN_LIST labels)
    list(APPEND unlabelled "${name} (${program})")
  endif()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no test runs a script: the listing of ${BUILD_DIR} is not what was expected")
endif()
if(unlabelled)
  list(JOIN unlabelled "\n  " shown)
  message(FATAL_ERROR "these tests start a display server or a session bus but are labelled "
    "neither display nor long:\n  ${shown}")
endif()
message(STATUS "${checked} scripted tests checked: every one that starts a server is labelled")
