# Reads CTest's listing of a build's tests, for the checks of what every test must carry.
#
# Include it from a script run with -DCTEST=PATH -DBUILD_DIR=PATH.

# Sets ${out} to the listing of the build's tests, as CTest writes it in JSON.
function(zenkaro_read_listing out)
  execute_process(COMMAND "${CTEST}" --show-only=json-v1
    WORKING_DIRECTORY "${BUILD_DIR}" OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest could not list the tests of ${BUILD_DIR}")
  endif()
  set(${out} "${listing}" PARENT_SCOPE)
endfunction()

# Sets ${out} to the value of the property of the test at that index of the listing, as a list;
# empty when the test does not have it.
function(zenkaro_test_property listing index property out)
  set(values "")
  string(JSON count ERROR_VARIABLE none LENGTH "${listing}" tests ${index} properties)
  if(NOT none AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(j RANGE ${last})
      string(JSON name GET "${listing}" tests ${index} properties ${j} name)
      if(NOT name STREQUAL property)
        continue()
      endif()
      string(JSON type TYPE "${listing}" tests ${index} properties ${j} value)
      if(NOT type STREQUAL "ARRAY")
        string(JSON value GET "${listing}" tests ${index} properties ${j} value)
        list(APPEND values "${value}")
        continue()
      endif()
      string(JSON value_count LENGTH "${listing}" tests ${index} properties ${j} value)
      if(value_count GREATER 0)
        math(EXPR last_value "${value_count} - 1")
        foreach(k RANGE ${last_value})
          string(JSON value GET "${listing}" tests ${index} properties ${j} value ${k})
          list(APPEND values "${value}")
        endforeach()
      endif()
    endforeach()
  endif()
  set(${out} "${values}" PARENT_SCOPE)
endfunction()
