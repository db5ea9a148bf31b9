# The library, its headers, a CMake package and a pkg-config file, all of which may be moved together.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS KRYN_VA_Full EXPORT VexoAudio7 FILE_SET HEADERS)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/VexoAudio7)
install(EXPORT VexoAudio7 NAMESPACE VexoAudio7:: FILE VexoAudio7Config.cmake DESTINATION ${package_dir})
write_basic_package_version_file(VexoAudio7ConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VexoAudio7ConfigVersion.cmake DESTINATION ${package_dir})

file(RELATIVE_PATH prefix_from_pkgconfig ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
configure_file(${CMAKE_CURRENT_LIST_DIR}/VexoAudio7.pc.in VexoAudio7.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/VexoAudio7.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
