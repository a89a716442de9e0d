# The built-in catalogue text is kept readable in catalogue_rows.txt, one row
# a line; the program holds it as one text without line breaks. The rows are
# joined here, at configure time, and CMake configures again whenever the
# rows file changes.
set(CATALOGUE_ROWS ${CMAKE_CURRENT_LIST_DIR}/catalogue_rows.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CATALOGUE_ROWS})

file(READ ${CATALOGUE_ROWS} CATALOGUE_TEXT)
string(REPLACE "\r" "" CATALOGUE_TEXT "${CATALOGUE_TEXT}")
string(REPLACE "\n" "" CATALOGUE_TEXT "${CATALOGUE_TEXT}")

# A raw string literal: its closing sequence must not occur in the rows.
set(CATALOGUE_DELIMITER "catalogue")
string(FIND "${CATALOGUE_TEXT}" ")${CATALOGUE_DELIMITER}\"" CATALOGUE_CLASH)
if(NOT CATALOGUE_CLASH EQUAL -1)
  message(FATAL_ERROR "catalogue_rows.txt contains the literal's closing sequence")
endif()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/catalogue_data.cpp
     CONTENT "// Generated from calculator/catalogue_rows.txt; edit that file instead.
#include \"calculator/catalogue_data.h\"
std::string_view CatalogueData = R\"@CATALOGUE_DELIMITER@(@CATALOGUE_TEXT@)@CATALOGUE_DELIMITER@\";
" @ONLY)
target_sources(borvane_calculator PRIVATE ${CMAKE_BINARY_DIR}/generated/catalogue_data.cpp)

include(${CMAKE_CURRENT_LIST_DIR}/../tools/tools.cmake OPTIONAL)
