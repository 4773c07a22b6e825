include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The installed link units (../CMakeLists.txt): the shared libraries
# (runtime files in the Runtime component, the link in Development), their
# archives, and a CMake target, a pkg-config module and a package file set
# for each.
set(shared_units)
set(static_units)
foreach(unit IN LISTS ZENFOLD_UNITS)
  if(unit MATCHES "_static$")
    list(APPEND static_units ${unit})
  else()
    list(APPEND shared_units ${unit})
  endif()
endforeach()
if(shared_units)
  install(TARGETS ${shared_units} EXPORT zenfoldTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime
      NAMELINK_COMPONENT Development)
  install(EXPORT zenfoldTargets NAMESPACE zenfold::
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zenfold COMPONENT Development)
endif()
if(static_units)
  install(TARGETS ${static_units} EXPORT zenfoldStaticTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
  install(EXPORT zenfoldStaticTargets NAMESPACE zenfold::
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zenfold COMPONENT Development)
endif()
# maker.h is the programs' own notice, not the library's; version.h is
# generated from its .in.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/zenfold DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  COMPONENT Development PATTERN maker.h EXCLUDE PATTERN *.in EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/include/zenfold/version.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zenfold COMPONENT Development)

# The programs. ZFKORDER links the runtime library, shared where there is
# one; ZFKDEMO the demonstration's archive. A prefix the linker does not
# search gets a run path relative to the program, so that an installed tree
# can be moved; a system prefix (the Debian packages) none.
set(ZENFOLD_PROGRAMS)
foreach(program zfkdemo zfkorder tolven grent)
  if(TARGET ${program})
    list(APPEND ZENFOLD_PROGRAMS ${program})
  endif()
endforeach()
if(ZENFOLD_SHARED AND TARGET zfkorder
    AND NOT CMAKE_INSTALL_FULL_LIBDIR IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
  file(RELATIVE_PATH bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(zfkorder PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
endif()
install(TARGETS ${ZENFOLD_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Programs)

# What the package files name is what the unit's parts declared:
# pkg-config modules and libraries, all passed on by name. None is
# required of pkg-config: the shared library brings its own, and a program
# linking the archive gets them from `pkg-config --static`, so a plain call
# needs no other module's files.
# zenfold_pc_file(<unit> <pc name> <library name> <description>)
function(zenfold_pc_file unit pc_name lib_name description)
  if(TARGET ${unit}_static)
    set(unit ${unit}_static)
  endif()
  get_property(links TARGET ${unit} PROPERTY ZENFOLD_LINK)
  set(private)
  foreach(lib IN LISTS links)
    if(IS_ABSOLUTE ${lib} OR lib MATCHES "^-")
      string(APPEND private "${lib} ")
    else()
      string(APPEND private "-l${lib} ")
    endif()
  endforeach()
  set(ZENFOLD_PC_NAME ${pc_name})
  set(ZENFOLD_PC_DESCRIPTION "${description}")
  if(NOT ZENFOLD_SHARED)
    # The archive alone: the plain call has to bring what it needs.
    set(ZENFOLD_PC_LIBS "-L\${libdir} -l${lib_name} ${private}-lstdc++ -lm")
    set(ZENFOLD_PC_LIBS_PRIVATE "")
  else()
    set(ZENFOLD_PC_LIBS "-L\${libdir} -l${lib_name}")
    set(ZENFOLD_PC_LIBS_PRIVATE "${private}-lstdc++ -lm")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/zenfold.pc.in ${PROJECT_BINARY_DIR}/${pc_name}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc_name}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT Development)
endfunction()

# A system prefix is named as it is; any other relative to the .pc file's
# own folder, so that the installed tree can be moved.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(ZENFOLD_PC_PREFIX /usr)
else()
  file(RELATIVE_PATH to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
  set(ZENFOLD_PC_PREFIX "\${pcfiledir}/${to_prefix}")
endif()
zenfold_pc_file(zenfold_runtime zenfold zenfold
  "Overlapping text windows, menus, fields and PC services on an emulated PC")
set(ZENFOLD_PKG_MODULES)
set(ZENFOLD_HEADLESS_PKG_MODULES)
foreach(unit IN ITEMS zenfold_runtime zenfold_kit)
  set(modules)
  foreach(form IN ITEMS "" _static)
    if(TARGET ${unit}${form})
      get_property(modules TARGET ${unit}${form} PROPERTY ZENFOLD_PKG_MODULES)
    endif()
  endforeach()
  if(unit STREQUAL zenfold_runtime)
    set(ZENFOLD_PKG_MODULES "${modules}")
  else()
    set(ZENFOLD_HEADLESS_PKG_MODULES "${modules}")
  endif()
endforeach()
if(TARGET zenfold_kit OR TARGET zenfold_kit_static)
  zenfold_pc_file(zenfold_kit zenfold-headless zenfold-headless
    "The Zenfold library on its headless host, for tests: key scripts, replays, screenshots")
endif()

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/zenfoldConfig.cmake.in
  ${PROJECT_BINARY_DIR}/zenfoldConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zenfold)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zenfoldConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zenfoldConfig.cmake ${PROJECT_BINARY_DIR}/zenfoldConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zenfold COMPONENT Development)
