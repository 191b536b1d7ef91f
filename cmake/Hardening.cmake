# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all):
# stack protector, fortified libc calls, read-only relocations bound at start, and
# position-independent executables. Asked from dpkg-buildflags where it exists, so that the
# programs follow the distribution; the optimisation and debug switches stay the build type's.
# Included before the targets are made, so that every program and library gets them.

set(tovelin_hardening_cxx -fstack-protector-strong -Wformat -Werror=format-security)
set(tovelin_hardening_cpp -D_FORTIFY_SOURCE=2)
set(tovelin_hardening_ld -Wl,-z,relro -Wl,-z,now)
find_program(TOVELIN_DPKG_BUILDFLAGS dpkg-buildflags)
if(TOVELIN_DPKG_BUILDFLAGS)
  foreach(kind CXXFLAGS CPPFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${TOVELIN_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      continue()
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # -g, -O2 and the source folder's prefix map belong to the build type and to the
    # reproducible-build settings below.
    list(FILTER flags EXCLUDE REGEX "^(-g|-O.*|-ffile-prefix-map=.*|-Wdate-time)$")
    if(kind STREQUAL CXXFLAGS)
      set(tovelin_hardening_cxx ${flags})
    elseif(kind STREQUAL CPPFLAGS)
      set(tovelin_hardening_cpp ${flags})
    else()
      set(tovelin_hardening_ld ${flags})
    endif()
  endforeach()
endif()

# Fortified calls need the optimiser; a debug build would only warn about it, and the
# sanitizers of the fuzz build bring their own checks.
if(NOT TOVELIN_FUZZ)
  list(TRANSFORM tovelin_hardening_cpp REPLACE "^(-D_FORTIFY_SOURCE=.*)$"
       "$<$<NOT:$<CONFIG:Debug>>:\\1>")
  add_compile_options(${tovelin_hardening_cpp})
endif()
add_compile_options(${tovelin_hardening_cxx})
add_link_options(${tovelin_hardening_ld})

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Two builds of one commit in two folders make the same programs: no folder names in the
# debug information (which also feeds the build id that survives stripping). The build
# folder's map comes last, so that it wins when the build folder is inside the sources; moc
# names each header by its path under an include folder instead of by a relative path
# from the build folder, which would tell how deep that folder lies.
add_compile_options(-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.
                    -fdebug-prefix-map=${CMAKE_BINARY_DIR}=.)
set(CMAKE_AUTOMOC_PATH_PREFIX ON)
