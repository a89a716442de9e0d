# The rooms: each folder of the platform, and the calculator, is a library of
# its own that may include only the headers of the rooms it links. The source
# root is not among their include directories; each room's headers are
# reached through an include root of the room's own in the build tree, made
# here at configure time, which holds nothing but a link to the room's
# folder. A target so sees the rooms it links and no others, and an include
# that reaches into any other room fails to compile.

set(BORVANE_ROOMS_DIR "${CMAKE_BINARY_DIR}/rooms")

# Makes <path> of the source tree (a folder or a file) appear at the same
# place under the include root ${BORVANE_ROOMS_DIR}/<name>, through a
# symbolic link, and sets <root_var> to that root. A link, not a copy, so
# that an edited header is seen at once.
function(borvane_include_root name path root_var)
  set(root "${BORVANE_ROOMS_DIR}/${name}")
  set(link "${root}/${path}")
  cmake_path(GET link PARENT_PATH parent)
  file(MAKE_DIRECTORY "${parent}")
  # One left by an earlier configure may point into a tree since moved.
  if(IS_SYMLINK "${link}")
    file(REMOVE "${link}")
  endif()
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${path}" "${link}" SYMBOLIC RESULT failure)
  if(failure)
    message(FATAL_ERROR "Cannot make the include root of ${path}: ${failure}")
  endif()
  set(${root_var} "${root}" PARENT_SCOPE)
endfunction()

# The room borvane_<name>: a static library of the sources in <folder>, whose
# headers its users include as "<folder>/...". It links the rooms below it
# PUBLIC only where its own headers include theirs, so that its users see no
# more than its headers need.
function(borvane_room name folder)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  add_library(borvane_${name} STATIC ${sources})
  borvane_include_root(${name} ${folder} root)
  target_include_directories(borvane_${name} PUBLIC "${root}")
endfunction()
