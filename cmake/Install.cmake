# The libraries, their headers and resources, and the package that find_package(Quorlith) reads.
#
# The folders are fixed under the prefix: the platform finds share/vek from the folder it was loaded from.

include(CMakePackageConfigHelpers)

install(TARGETS Quorlith VEKPlatform EXPORT Quorlith LIBRARY DESTINATION lib)
install(DIRECTORY include/quorlith DESTINATION include)
install(DIRECTORY platform/ DESTINATION include/vek FILES_MATCHING PATTERN "*.h")
install(DIRECTORY resources/ DESTINATION share/vek/quorlith)

install(EXPORT Quorlith NAMESPACE Quorlith:: FILE QuorlithConfig.cmake DESTINATION lib/cmake/Quorlith)
write_basic_package_version_file(QuorlithConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuorlithConfigVersion.cmake DESTINATION lib/cmake/Quorlith)
