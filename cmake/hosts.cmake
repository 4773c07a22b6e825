# What the folders under pc/ declare: the parts of the machine that every
# library holds, the hosts, and the parts that go with one host only.
# Nothing lists the folders, so adding a host is adding pc/<name>/ with a
# CMakeLists.txt that calls zenfold_host and a default_host.cpp that
# defines pc::make_default_host().
#
#   zenfold_common_part(<name> SOURCES <files>... [PKG_MODULES <modules>...] [LIBS <libs>...])
# Code beside the machine in every library: the audio, what a host records
# or replays, the printer's pages.
#
#   zenfold_host(<name> [SOURCES <files>...] [PKG_MODULES <modules>...] [LIBS <libs>...])
# A host: its folder's default_host.cpp (what makes it the program's host)
# and SOURCES (its code).
#
#   zenfold_host_part(<host> <name> SOURCES <files>... [PKG_MODULES ...] [LIBS ...])
# More code of one host that lives in another folder (the headless host's
# screenshots in pc/render, its casts in pc/record).
#
# PKG_MODULES are pkg-config modules the code is compiled and linked
# against; the installed package files require them of the archives. LIBS
# are libraries passed on by name (-l in the .pc files). Both are linked by
# name, so that the installed package names no build paths.
#
# What is built of them (zenfold_assemble_pc, called once every folder is
# read):
#   zenfold_pc             archive: the machine and the common parts
#   zenfold_<host>_code    the host's code, as objects, with zenfold_pc
#   zenfold_host_<host>    that and its default_host.cpp: the one host an
#                          executable links beside a library
# An executable links exactly one zenfold_host_<host> (or a library that
# holds a host), since each defines pc::make_default_host(). The objects
# go into the executable itself, so they come before the archives they call.

# The OBJECT library, with what a library holding it must link recorded on it.
function(zenfold_pc_objects target)
  cmake_parse_arguments(P "" "" "SOURCES;PKG_MODULES;LIBS" ${ARGN})
  add_library(${target} OBJECT ${P_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/include
    ${PROJECT_BINARY_DIR}/include ${PROJECT_SOURCE_DIR})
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
  zenfold_pc_objects(zenfold_${name}_host SOURCES ${H_SOURCES}
    PKG_MODULES ${H_PKG_MODULES} LIBS ${H_LIBS})
  zenfold_pc_objects(zenfold_${name}_default SOURCES ${default})
  set_property(GLOBAL APPEND PROPERTY ZENFOLD_HOSTS ${name})
  set_property(GLOBAL APPEND PROPERTY ZENFOLD_HOST_PARTS_${name} zenfold_${name}_host)
endfunction()

function(zenfold_host_part host name)
  zenfold_pc_objects(zenfold_${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZENFOLD_HOST_PARTS_${host} zenfold_${name})
endfunction()

# Every object of the libraries is position-independent where the platform
# links dynamically, so that the same objects make the shared libraries and
# archives a PIE program can link; and hidden unless a public header
# declares it (those push default visibility).
function(zenfold_library_objects target)
  get_property(dynamic GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ${dynamic}
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# The OBJECT libraries a host is made of: its own, then the parts declared
# for it.
function(zenfold_host_objects out host)
  get_property(hosts GLOBAL PROPERTY ZENFOLD_HOSTS)
  if(NOT host IN_LIST hosts)
    message(FATAL_ERROR "no host ${host}; the hosts are ${hosts}")
  endif()
  get_property(parts GLOBAL PROPERTY ZENFOLD_HOST_PARTS_${host})
  set(${out} ${parts} PARENT_SCOPE)
endfunction()

# Links `target` (with `scope`) against the objects of `parts` and what
# they need.
function(zenfold_link_parts target scope)
  foreach(part IN LISTS ARGN)
    get_property(link TARGET ${part} PROPERTY ZENFOLD_LINK)
    # The objects themselves, and the OBJECT library for the order of the
    # build (its objects are not linked twice: an OBJECT library linked
    # through another target brings only its usage requirements).
    target_link_libraries(${target} ${scope} $<TARGET_OBJECTS:${part}> ${part} ${link})
  endforeach()
endfunction()

function(zenfold_assemble_pc)
  get_property(common GLOBAL PROPERTY ZENFOLD_COMMON_PARTS)
  add_library(zenfold_pc STATIC)
  foreach(part IN LISTS common)
    get_property(link TARGET ${part} PROPERTY ZENFOLD_LINK)
    target_sources(zenfold_pc PRIVATE $<TARGET_OBJECTS:${part}>)
    target_link_libraries(zenfold_pc PRIVATE ${link})
  endforeach()
  target_include_directories(zenfold_pc PUBLIC ${PROJECT_SOURCE_DIR}/include
    ${PROJECT_BINARY_DIR}/include)
  get_property(hosts GLOBAL PROPERTY ZENFOLD_HOSTS)
  foreach(host IN LISTS hosts)
    zenfold_host_objects(parts ${host})
    add_library(zenfold_${host}_code INTERFACE)
    zenfold_link_parts(zenfold_${host}_code INTERFACE ${parts})
    target_link_libraries(zenfold_${host}_code INTERFACE zenfold_pc)
    add_library(zenfold_host_${host} INTERFACE)
    target_link_libraries(zenfold_host_${host} INTERFACE
      $<TARGET_OBJECTS:zenfold_${host}_default> zenfold_${host}_default zenfold_${host}_code)
  endforeach()
endfunction()

# What a library of `objects` with the common parts and `host`'s objects
# links and declares, set on `target`: ZENFOLD_PKG_MODULES, ZENFOLD_LIBS
# and ZENFOLD_LINK for the installed package files.
function(zenfold_unit target type host map)
  get_property(common GLOBAL PROPERTY ZENFOLD_COMMON_PARTS)
  zenfold_host_objects(host_parts ${host})
  set(parts ${common} ${host_parts} zenfold_${host}_default)
  add_library(${target} ${type} ${ARGN})
  set(modules)
  set(libs)
  set(links)
  foreach(part IN LISTS parts)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${part}>)
    get_property(link TARGET ${part} PROPERTY ZENFOLD_LINK)
    target_link_libraries(${target} PRIVATE ${link})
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
    target_link_options(${target} PRIVATE -Wl,--version-script=${map} -Wl,--no-undefined
      -Wl,--as-needed)
    set_target_properties(${target} PROPERTIES LINK_DEPENDS ${map}
      VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  endif()
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
    $<INSTALL_INTERFACE:include>)
  set_target_properties(${target} PROPERTIES ZENFOLD_PKG_MODULES "${modules}"
    ZENFOLD_LIBS "${libs}" ZENFOLD_LINK "${links}")
endfunction()

# The ZENFOLD_HOST and ZENFOLD_LINKAGE properties that once chose a host and
# a linkage are read no more: a target that still sets one would link no
# host, so the configuration stops and says what to link instead.
function(zenfold_check_old_properties dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    foreach(property IN ITEMS ZENFOLD_HOST ZENFOLD_LINKAGE ZENFOLD_HEADLESS)
      get_property(set TARGET ${target} PROPERTY ${property} SET)
      if(set)
        message(FATAL_ERROR "${target} sets ${property}, which no longer chooses a host: link "
          "zenfold_host_headless (or zenfold_host_terminal) beside zenfold, or zenfold::zenfold "
          "for the shared library")
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    zenfold_check_old_properties(${subdir})
  endforeach()
endfunction()
