include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The installed libraries are the default host's: the shared ones (runtime
# files in the Runtime component, the link in Development) and the archives.
set(static zenfold_order_${ZENFOLD_DEFAULT_HOST} zenfold_demo_${ZENFOLD_DEFAULT_HOST})
if(ZENFOLD_SHARED)
  install(TARGETS zenfold_order_shared zenfold_demo_shared EXPORT zenfoldTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime
      NAMELINK_COMPONENT Development)
  install(EXPORT zenfoldTargets NAMESPACE zenfold::
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zenfold COMPONENT Development)
endif()
if(ZENFOLD_STATIC OR NOT ZENFOLD_SHARED)
  install(TARGETS ${static} EXPORT zenfoldStaticTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
  install(EXPORT zenfoldStaticTargets NAMESPACE zenfold::
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zenfold COMPONENT Development)
endif()
# maker.h is the programs' own notice, not the library's.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/zenfold DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  COMPONENT Development PATTERN maker.h EXCLUDE)

# The programs, on the shared library where there is one. A prefix the
# linker does not search gets a run path relative to the program, so that
# an installed tree can be moved; a system prefix (the Debian packages) none.
set(ZENFOLD_PROGRAMS)
foreach(program zfkdemo zfkorder tolven grent)
  if(TARGET ${program})
    list(APPEND ZENFOLD_PROGRAMS ${program})
  endif()
endforeach()
set_target_properties(${ZENFOLD_PROGRAMS} PROPERTIES ZENFOLD_LINKAGE shared)
if(ZENFOLD_SHARED AND NOT CMAKE_INSTALL_FULL_LIBDIR IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
  file(RELATIVE_PATH bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(${ZENFOLD_PROGRAMS} PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
endif()
install(TARGETS ${ZENFOLD_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Programs)

# What the package files name is what the parts of the library declared
# (both variants hold the same parts): pkg-config modules and libraries,
# all passed on by name. None is required of pkg-config: the shared library
# brings its own, and a program linking the archive gets them from
# `pkg-config --static`, so a plain call needs no other module's files.
get_property(ZENFOLD_PKG_MODULES TARGET zenfold_order_${ZENFOLD_DEFAULT_HOST}
  PROPERTY ZENFOLD_PKG_MODULES)
get_property(links TARGET zenfold_order_${ZENFOLD_DEFAULT_HOST} PROPERTY ZENFOLD_LINK)
set(ZENFOLD_LIBS_PRIVATE)
foreach(lib IN LISTS links)
  if(IS_ABSOLUTE ${lib} OR lib MATCHES "^-")
    string(APPEND ZENFOLD_LIBS_PRIVATE "${lib} ")
  else()
    string(APPEND ZENFOLD_LIBS_PRIVATE "-l${lib} ")
  endif()
endforeach()
if(NOT ZENFOLD_SHARED)
  # The archive alone: the plain call has to bring what it needs.
  set(ZENFOLD_PC_LIBS "-L\${libdir} -lzenfold ${ZENFOLD_LIBS_PRIVATE}-lstdc++ -lm")
  set(ZENFOLD_PC_LIBS_PRIVATE "")
else()
  set(ZENFOLD_PC_LIBS "-L\${libdir} -lzenfold")
  set(ZENFOLD_PC_LIBS_PRIVATE "${ZENFOLD_LIBS_PRIVATE}-lstdc++ -lm")
endif()

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/zenfoldConfig.cmake.in
  ${PROJECT_BINARY_DIR}/zenfoldConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zenfold)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zenfoldConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zenfoldConfig.cmake ${PROJECT_BINARY_DIR}/zenfoldConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zenfold COMPONENT Development)
# A system prefix is named as it is; any other relative to the .pc file's
# own folder, so that the installed tree can be moved.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(ZENFOLD_PC_PREFIX /usr)
else()
  file(RELATIVE_PATH to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
  set(ZENFOLD_PC_PREFIX "\${pcfiledir}/${to_prefix}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/zenfold.pc.in ${PROJECT_BINARY_DIR}/zenfold.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zenfold.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT Development)
