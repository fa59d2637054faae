# Fails when a test does not set its own locale: such a test passes or fails with the locale of
# whoever runs it, and a bare system or a build daemon has none.
#
# Usage: cmake -DCTEST=PATH -DBUILD_DIR=PATH -DLOCALE=NAME=VALUE -P fixed-locale.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/test-listing.cmake)

zenkaro_read_listing(listing)
string(JSON count LENGTH "${listing}" tests)
if(count EQUAL 0)
  message(FATAL_ERROR "the listing of ${BUILD_DIR} holds no tests")
endif()
math(EXPR last "${count} - 1")
set(unset "")
foreach(i RANGE ${last})
  string(JSON name GET "${listing}" tests ${i} name)
  zenkaro_test_property("${listing}" ${i} ENVIRONMENT environment)
  if(NOT "${LOCALE}" IN_LIST environment)
    list(APPEND unset "${name}")
  endif()
endforeach()
if(unset)
  list(JOIN unset "\n  " shown)
  message(FATAL_ERROR "these tests do not set ${LOCALE}, so they run in the caller's locale:\n  ${shown}")
endif()
message(STATUS "every test runs with ${LOCALE}")
