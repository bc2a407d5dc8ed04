# Installs the build tree BUILD_DIR below the staging folder DESTDIR with the
# prefix /usr, after removing what an earlier run left there.
file(REMOVE_RECURSE "${DESTDIR}")
set(ENV{DESTDIR} "${DESTDIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing into ${DESTDIR} failed")
endif()
