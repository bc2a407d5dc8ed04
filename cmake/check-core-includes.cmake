# Fails the build when a logic file of the core library includes a header of a
# Qt module other than Qt Core. Plain widget includes (<QWidget>) already fail
# to compile there; this also catches the module-qualified form (<QtWidgets/QWidget>).
file(GLOB sources "${SOURCE_DIR}/src/*/*.cpp" "${SOURCE_DIR}/src/*/*.h")
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Qt(Gui|Widgets|Svg|Multimedia|TextToSpeech|Test)/")
  if(lines)
    list(APPEND offenders "${source}: ${lines}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "The core library sees Qt Core only; these logic files include more:\n  ${text}")
endif()
