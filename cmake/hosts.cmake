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

# zenfold_pc_library(<name> <host> [sources or objects...])
# A static library of the given sources, every common part and the host,
# which is the default (pc::make_default_host). It records the pkg-config
# modules and libraries of its parts for the installed package files.
function(zenfold_pc_library name host)
  get_property(hosts GLOBAL PROPERTY ZENFOLD_HOSTS)
  if(NOT host IN_LIST hosts)
    message(FATAL_ERROR "zenfold_pc_library(${name}): no host ${host}; the hosts are ${hosts}")
  endif()
  get_property(parts GLOBAL PROPERTY ZENFOLD_COMMON_PARTS)
  list(APPEND parts zenfold_${host}_host)
  add_library(${name} STATIC ${ARGN})
  set(modules)
  set(libs)
  foreach(part IN LISTS parts)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${part}>)
    get_property(link TARGET ${part} PROPERTY ZENFOLD_LINK)
    target_link_libraries(${name} PRIVATE ${link})
    get_property(part_modules TARGET ${part} PROPERTY ZENFOLD_PKG_MODULES)
    get_property(part_libs TARGET ${part} PROPERTY ZENFOLD_LIBS)
    list(APPEND modules ${part_modules})
    list(APPEND libs ${part_libs})
  endforeach()
  list(REMOVE_DUPLICATES modules)
  list(REMOVE_DUPLICATES libs)
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:include>)
  set_target_properties(${name} PROPERTIES ZENFOLD_PKG_MODULES "${modules}"
    ZENFOLD_LIBS "${libs}")
endfunction()
