# The program: the window around the routine.

find_package(OpenGL REQUIRED)
find_package(GLUT REQUIRED)
find_package(GLEW REQUIRED)
find_package(ZLIB REQUIRED)

# The start-up font, made from console fonts that console-setup-linux ships:
# a VGA font for most characters, a second one for those the first lacks.
set(BORVANE_CONSOLE_FONTS
    /usr/share/consolefonts/Uni2-VGA16.psf.gz
    /usr/share/consolefonts/FullGreek-VGA16.psf.gz)
foreach(font ${BORVANE_CONSOLE_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install the Debian package console-setup-linux (tools/install-deps.sh does).")
  endif()
endforeach()

add_executable(make_builtin_font ${CMAKE_SOURCE_DIR}/tools/make_builtin_font.cpp)
target_include_directories(make_builtin_font PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(make_builtin_font PRIVATE ZLIB::ZLIB)

set(BORVANE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
add_custom_command(
  OUTPUT ${BORVANE_GENERATED_DIR}/builtin_font_8x16.inc
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BORVANE_GENERATED_DIR}
  COMMAND make_builtin_font ${BORVANE_GENERATED_DIR}/builtin_font_8x16.inc ${BORVANE_CONSOLE_FONTS}
  DEPENDS make_builtin_font ${BORVANE_CONSOLE_FONTS}
  COMMENT "Making the built-in 8x16 font"
  VERBATIM)

file(GLOB WINDOW_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/window/*.cpp)
add_executable(borvane ${WINDOW_SOURCES} ${BORVANE_GENERATED_DIR}/builtin_font_8x16.inc)
target_include_directories(borvane PRIVATE ${BORVANE_GENERATED_DIR})
target_link_libraries(borvane PRIVATE borvane_calculator GLUT::GLUT GLEW::GLEW OpenGL::GL Freetype::Freetype)
set_target_properties(borvane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
