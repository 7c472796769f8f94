# Writes one file of dist/ from its template. The build runs it for the copies the tests check,
# and installing runs it again, so that the paths written into a file name the prefix actually
# installed to: cpack installs under /usr whatever prefix the build was configured with.
#
# In: TEMPLATE, OUTPUT, PREFIX, GAMESDIR, UNITDIR, PROJECT_VERSION, QUINTARA_HOMEPAGE,
# QUINTARA_DIRECTORY,
# QUINTARA_MAN_DATE; HOST_PATH and DIRECTORY_PATH to name another quintara-host or
# quintara-directory; GZIP to compress the result.

if(NOT HOST_PATH)
    set(HOST_PATH "${PREFIX}/${GAMESDIR}/quintara-host")
endif()
if(NOT DIRECTORY_PATH)
    set(DIRECTORY_PATH "${PREFIX}/${GAMESDIR}/quintara-directory")
endif()
set(QUINTARA_HOST_PATH "${HOST_PATH}")
set(QUINTARA_DIRECTORY_PATH "${DIRECTORY_PATH}")
set(QUINTARA_UNIT_PATH "${PREFIX}/${UNITDIR}/quintara-host@.service")
set(QUINTARA_DIRECTORY_UNIT_PATH "${PREFIX}/${UNITDIR}/quintara-directory.service")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
if(GZIP)
    # -n leaves out the name and time, so the same page always packs to the same bytes.
    execute_process(COMMAND gzip -9nf "${OUTPUT}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip ${OUTPUT} failed: ${status}")
    endif()
endif()
