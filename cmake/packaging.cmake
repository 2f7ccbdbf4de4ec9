# Debian packages (cpack -G DEB): libarvel-qt1 (Qt 5) or libarvel-qt6-1 (Qt 6) holds the
# library under its SONAME, libarvel-qt-java the jar, the same from either build. The two library
# packages share no file, so both install together. The version is the project's, from
# CMakeLists.txt, everywhere.

set(ARVEL_DEB_SOURCE libarvel-qt)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "libarvel-qt developers <developers@arvel-qt.invalid>")
# Debian's name for a library package: the SONAME's name and version, with a hyphen between
# them when the name ends in a digit.
if(ARVEL_LIBRARY_NAME MATCHES "[0-9]$")
  set(ARVEL_DEB_LIB_PACKAGE lib${ARVEL_LIBRARY_NAME}-${PROJECT_VERSION_MAJOR})
else()
  set(ARVEL_DEB_LIB_PACKAGE lib${ARVEL_LIBRARY_NAME}${PROJECT_VERSION_MAJOR})
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)

# Each package's documentation folder: the copyright and a compressed changelog.
set(ARVEL_DEB_DOC ${CMAKE_BINARY_DIR}/package)
configure_file(${CMAKE_SOURCE_DIR}/cmake/package/changelog.in ${ARVEL_DEB_DOC}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${ARVEL_DEB_DOC}/changelog.Debian.gz
  COMMAND gzip -9nkf ${ARVEL_DEB_DOC}/changelog.Debian
  DEPENDS ${ARVEL_DEB_DOC}/changelog.Debian VERBATIM)
add_custom_target(arvel-deb-docs ALL DEPENDS ${ARVEL_DEB_DOC}/changelog.Debian.gz)
foreach(component lib java)
  if(component STREQUAL lib)
    set(package ${ARVEL_DEB_LIB_PACKAGE})
  else()
    set(package libarvel-qt-java)
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/cmake/package/copyright ${ARVEL_DEB_DOC}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  # The lintian tags that remain, each with its reason.
  set(PACKAGE ${package})
  set(overrides lintian-overrides.in)
  if(component STREQUAL lib)
    set(overrides lintian-overrides-lib.in)
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/cmake/package/${overrides} ${ARVEL_DEB_DOC}/${component}/${package} @ONLY)
  install(FILES ${ARVEL_DEB_DOC}/${component}/${package}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${component}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ARVEL_DEB_SOURCE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL lib java)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE ${ARVEL_DEB_SOURCE})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_LIB_PACKAGE_NAME ${ARVEL_DEB_LIB_PACKAGE})
set(CPACK_DEBIAN_LIB_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIB_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_LIB_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/cmake/package/triggers)
set(CPACK_COMPONENT_LIB_DESCRIPTION "Qt ${QT_VERSION_MAJOR} native half of a Java widget toolkit
libarvel-qt is the JNI library behind the org.vantor.nuv.internal.qt
declarations: Qt widgets, item models, dialogs, menus, fonts and desktop
services, and a 2D graphics layer with images and image decoding, driven
from Java by int handles.
.
This package is its build on Qt ${QT_VERSION_MAJOR}. The Qt 5 and Qt 6 builds install
side by side; the Java side picks one when it starts.")

set(CPACK_DEBIAN_JAVA_PACKAGE_NAME libarvel-qt-java)
set(CPACK_DEBIAN_JAVA_PACKAGE_SECTION java)
set(CPACK_DEBIAN_JAVA_PACKAGE_ARCHITECTURE all)
# The declarations and a library go together, the same version on both sides: either Qt's
# library, whichever build made the jar's package.
set(ARVEL_DEB_FULL_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(CPACK_DEBIAN_JAVA_PACKAGE_DEPENDS "libarvel-qt${PROJECT_VERSION_MAJOR} (= ${ARVEL_DEB_FULL_VERSION}) | libarvel-qt6-${PROJECT_VERSION_MAJOR} (= ${ARVEL_DEB_FULL_VERSION})")
set(CPACK_COMPONENT_JAVA_DESCRIPTION "Java declarations of libarvel-qt
The jar holds the classes that declare the library's native methods
(org.vantor.nuv.internal.qt.OS and its graphics sibling), the records
they exchange and the loader that finds the installed library: the
Qt 6 one or the Qt 5 one, as the application chooses.")

include(CPack)
