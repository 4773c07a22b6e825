include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The installed libraries are the default host's.
set(installed zenfold_order_${ZENFOLD_DEFAULT_HOST} zenfold_demo_${ZENFOLD_DEFAULT_HOST})
install(TARGETS ${installed} EXPORT zenfoldTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# maker.h is the programs' own notice, not the library's.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/zenfold
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} PATTERN maker.h EXCLUDE)
install(EXPORT zenfoldTargets NAMESPACE zenfold::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zenfold)

# What the package files name is what the parts of libzenfold.a declared
# (both variants hold the same parts).
get_property(ZENFOLD_PKG_MODULES TARGET zenfold_order_${ZENFOLD_DEFAULT_HOST}
  PROPERTY ZENFOLD_PKG_MODULES)
get_property(libs TARGET zenfold_order_${ZENFOLD_DEFAULT_HOST} PROPERTY ZENFOLD_LIBS)
list(JOIN ZENFOLD_PKG_MODULES " " ZENFOLD_REQUIRES_PRIVATE)
set(ZENFOLD_LIBS_PRIVATE)
foreach(lib IN LISTS libs)
  if(IS_ABSOLUTE ${lib} OR lib MATCHES "^-")
    string(APPEND ZENFOLD_LIBS_PRIVATE "${lib} ")
  else()
    string(APPEND ZENFOLD_LIBS_PRIVATE "-l${lib} ")
  endif()
endforeach()

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/zenfoldConfig.cmake.in
  ${PROJECT_BINARY_DIR}/zenfoldConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zenfold)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zenfoldConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zenfoldConfig.cmake ${PROJECT_BINARY_DIR}/zenfoldConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zenfold)
# Relative to the .pc file's own folder, so the package can be moved.
file(RELATIVE_PATH ZENFOLD_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
configure_file(${PROJECT_SOURCE_DIR}/cmake/zenfold.pc.in ${PROJECT_BINARY_DIR}/zenfold.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zenfold.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
