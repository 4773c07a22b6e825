include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS zenfold_order_terminal zenfold_demo_terminal EXPORT zenfoldTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/zenfold
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT zenfoldTargets NAMESPACE zenfold::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zenfold)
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
