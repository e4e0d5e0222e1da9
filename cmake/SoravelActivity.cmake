# soravel_activity(TARGET FUNCTION fn SOURCES ... [LIBS ...] [ASSETS ...])
#
# Declares one activity folder: a static library of its windows, linked to
# the toolkit layer and the given libraries (its model, its subsystem's
# common code), with its pictures compiled in under ":/<folder>/" from
# assets/<folder>/. FUNCTION names the function of its activity.cpp that
# returns its Activity; the application lists every such function, in the
# order the folders were added, and links every such library.
function(soravel_activity target)
  cmake_parse_arguments(A "" "FUNCTION" "SOURCES;LIBS;ASSETS" ${ARGN})
  if(NOT A_FUNCTION)
    message(FATAL_ERROR "soravel_activity(${target}): FUNCTION is required")
  endif()
  add_library(${target} STATIC ${A_SOURCES})
  target_link_libraries(${target} PUBLIC shell ${A_LIBS})
  if(A_ASSETS)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(base ${PROJECT_SOURCE_DIR}/assets/${folder})
    list(TRANSFORM A_ASSETS PREPEND ${base}/ OUTPUT_VARIABLE files)
    string(REPLACE "/" "_" resource ${folder})
    qt_add_resources(${target} "${resource}_assets" PREFIX "/${folder}" BASE ${base} FILES ${files})
  endif()
  set_property(GLOBAL APPEND PROPERTY SORAVEL_ACTIVITY_TARGETS ${target})
  set_property(GLOBAL APPEND PROPERTY SORAVEL_ACTIVITY_FUNCTIONS ${A_FUNCTION})
endfunction()
