# Writes the desktop entry at install time, its Exec line naming the installed executable by full path.
# The install code sets QB_DESKTOP_TEMPLATE, QB_APP_ID, QB_DESKTOP_ENTRY and QB_EXECUTABLE first.
if(IS_ABSOLUTE "${QB_EXECUTABLE}")
    set(executable "${QB_EXECUTABLE}")
else()
    set(executable "${CMAKE_INSTALL_PREFIX}/${QB_EXECUTABLE}")
endif()
# A relative prefix given to `cmake --install` counts from the current folder.
get_filename_component(executable "${executable}" ABSOLUTE BASE_DIR "$ENV{PWD}")

# Quoted as desktop entries require: inside the quotes \ " ` $ take a backslash, then every backslash
# is doubled for the string value; a literal % is written %%.
string(REPLACE "\\" "\\\\" quoted "${executable}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "`" "\\`" quoted "${quoted}")
string(REPLACE "$" "\\$" quoted "${quoted}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(QB_DESKTOP_EXEC "\"${quoted}\"")

if(IS_ABSOLUTE "${QB_DESKTOP_ENTRY}")
    set(entry "$ENV{DESTDIR}${QB_DESKTOP_ENTRY}")
else()
    set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QB_DESKTOP_ENTRY}")
endif()
message(STATUS "Installing: ${entry}")
configure_file("${QB_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
