# What the folders under pc/ declare: the parts that go into every library
# and the hosts. Nothing lists the folders, so adding a host is adding
# pc/<name>/ with a CMakeLists.txt that calls zenfold_host and a
# default_host.cpp that defines pc::make_default_host().
#
#   zenfold_common_part(<name> SOURCES <files>... [PKG_MODULES <modules>...] [LIBS <libs>...])
# OBJECT library zenfold_<name>, in every library: the machine, the audio,
# the renderer, and the headless host's own code (any program may call
# pc::headless()).
#
#   zenfold_host(<name> [SOURCES <files>...] [PKG_MODULES <modules>...] [LIBS <libs>...])
# OBJECT library zenfold_<name>_host: the folder's default_host.cpp and
# SOURCES, only in the libraries with this host as the default
# (zenfold_<variant>_<name>, see ../CMakeLists.txt).
#
# PKG_MODULES are pkg-config modules the code is compiled and linked
# against; the installed zenfold.pc requires them and zenfoldConfig.cmake
# looks for them. LIBS are libraries passed on by name (-l in zenfold.pc).
# Both are linked by name, so that the installed package names no build
# paths.

# The OBJECT library, with what a library holding it must link recorded on it.
function(zenfold_pc_objects target)
  cmake_parse_arguments(P "" "" "SOURCES;PKG_MODULES;LIBS" ${ARGN})
  add_library(${target} OBJECT ${P_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE zenfold_warnings)
  zenfold_library_objects(${target})
  set(link ${P_LIBS})
  if(P_PKG_MODULES)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(${target}_pkg REQUIRED IMPORTED_TARGET ${P_PKG_MODULES})
    target_link_libraries(${target} PRIVATE PkgConfig::${target}_pkg)
    list(PREPEND link ${${target}_pkg_LIBRARIES})
  endif()
  set_target_properties(${target} PROPERTIES ZENFOLD_PKG_MODULES "${P_PKG_MODULES}"
    ZENFOLD_LIBS "${P_LIBS}" ZENFOLD_LINK "${link}")
endfunction()

function(zenfold_common_part name)
  zenfold_pc_objects(zenfold_${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZENFOLD_COMMON_PARTS zenfold_${name})
endfunction()

function(zenfold_host name)
  cmake_parse_arguments(H "" "" "SOURCES;PKG_MODULES;LIBS" ${ARGN})
  get_property(hosts GLOBAL PROPERTY ZENFOLD_HOSTS)
  set(default ${CMAKE_CURRENT_SOURCE_DIR}/default_host.cpp)
  if(name IN_LIST hosts)
    message(FATAL_ERROR "zenfold_host(${name}): a host of that name is already declared")
  elseif(NOT EXISTS ${default})
    message(FATAL_ERROR "zenfold_host(${name}): ${default} is missing")
  endif()
  # A glob of the folder may bring default_host.cpp too.
  list(REMOVE_ITEM H_SOURCES ${default})
  zenfold_pc_objects(zenfold_${name}_host SOURCES ${default} ${H_SOURCES}
    PKG_MODULES ${H_PKG_MODULES} LIBS ${H_LIBS})
  set_property(GLOBAL APPEND PROPERTY ZENFOLD_HOSTS ${name})
endfunction()

# Every object of the libraries is position-independent where the platform
# links dynamically, so that the same objects make the shared library and
# archives a PIE program can link; and hidden unless a public header
# declares it (those push default visibility).
function(zenfold_library_objects target)
  get_property(dynamic GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ${dynamic}
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# zenfold_pc_library(<name> <host> [SHARED] [sources or objects...])
# A static library (or with SHARED a shared one, exporting what
# exports.map names) of the given sources, every common part and the host,
# which is the default (pc::make_default_host). It records the pkg-config
# modules and libraries of its parts for the installed package files.
function(zenfold_pc_library name host)
  set(type STATIC)
  if(ARGN)
    list(GET ARGN 0 first)
    if(first STREQUAL SHARED)
      set(type SHARED)
      list(REMOVE_AT ARGN 0)
    endif()
  endif()
  get_property(hosts GLOBAL PROPERTY ZENFOLD_HOSTS)
  if(NOT host IN_LIST hosts)
    message(FATAL_ERROR "zenfold_pc_library(${name}): no host ${host}; the hosts are ${hosts}")
  endif()
  get_property(parts GLOBAL PROPERTY ZENFOLD_COMMON_PARTS)
  list(APPEND parts zenfold_${host}_host)
  add_library(${name} ${type} ${ARGN})
  set(modules)
  set(libs)
  set(links)
  foreach(part IN LISTS parts)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${part}>)
    get_property(link TARGET ${part} PROPERTY ZENFOLD_LINK)
    target_link_libraries(${name} PRIVATE ${link})
    get_property(part_modules TARGET ${part} PROPERTY ZENFOLD_PKG_MODULES)
    get_property(part_libs TARGET ${part} PROPERTY ZENFOLD_LIBS)
    list(APPEND modules ${part_modules})
    list(APPEND libs ${part_libs})
    list(APPEND links ${link})
  endforeach()
  list(REMOVE_DUPLICATES modules)
  list(REMOVE_DUPLICATES libs)
  list(REMOVE_DUPLICATES links)
  if(type STREQUAL SHARED)
    # Every symbol resolved at the link (no undefined reference left for
    # the program to supply), and only the libraries really called named.
    set(map ${PROJECT_SOURCE_DIR}/cmake/exports.map)
    target_link_options(${name} PRIVATE -Wl,--version-script=${map} -Wl,--no-undefined
      -Wl,--as-needed)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${map}
      VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  endif()
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:include>)
  set_target_properties(${name} PROPERTIES ZENFOLD_PKG_MODULES "${modules}"
    ZENFOLD_LIBS "${libs}" ZENFOLD_LINK "${links}")
endfunction()
