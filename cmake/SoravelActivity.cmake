# soravel_activity(TARGET FUNCTION fn SOURCES ... [LIBS ...] [ASSETS ...])
#
# Declares one activity folder: a static library of its windows, linked to
# the toolkit layer and the given libraries (its model, its subsystem's
# common code), with its pictures compiled in under ":/<folder>/" from
# assets/<folder>/. FUNCTION names the function of its activity.cpp that
# returns its Activity; the application lists every such function, in the
# order the folders were added, and links every such library. Its model
# libraries (names ending in _model) are checked to stay pure.
function(soravel_activity target)
  cmake_parse_arguments(A "" "FUNCTION" "SOURCES;LIBS;ASSETS" ${ARGN})
  if(NOT A_FUNCTION)
    message(FATAL_ERROR "soravel_activity(${target}): FUNCTION is required")
  endif()
  add_library(${target} STATIC ${A_SOURCES})
  target_link_libraries(${target} PUBLIC shell ${A_LIBS})
  foreach(lib IN LISTS A_LIBS)
    if(lib MATCHES "_model$")
      soravel_check_floors(${lib})
    endif()
  endforeach()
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

# soravel_check_floors(targets...): a model links shell_core and at most
# Qt::Core, never Qt Gui or Widgets (checked at configure time).
function(soravel_check_floors)
  foreach(target IN LISTS ARGN)
    get_target_property(libs ${target} LINK_LIBRARIES)
    foreach(lib IN LISTS libs)
      if(lib MATCHES "Qt6?::(Gui|Widgets|Svg)" OR lib MATCHES "^(shell|soravel_app)$")
        message(FATAL_ERROR "${target} is a model and may not link ${lib}")
      endif()
    endforeach()
  endforeach()
endfunction()
