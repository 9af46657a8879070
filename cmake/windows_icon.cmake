# The program's icon for Windows: an .ico drawn from the SVGs the Linux desktop uses (the plainer
# one at 16 pixels), and a resource script that names it IDI_ICON1, the icon Explorer shows for
# the .exe and the window takes for itself and its taskbar button. Drawn at configure time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)

set(PROGRAM_ICON_DIR ${CMAKE_BINARY_DIR}/program_icon)
set(PROGRAM_ICON ${PROGRAM_ICON_DIR}/wordfinder.ico)
set(PROGRAM_ICON_RC ${PROGRAM_ICON_DIR}/wordfinder.rc)
set(ICON_DRAWINGS ${PROJECT_SOURCE_DIR}/app/wordfinder-16.svg ${PROJECT_SOURCE_DIR}/app/wordfinder.svg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ICON_DRAWINGS})

file(MAKE_DIRECTORY ${PROGRAM_ICON_DIR})
set(ICON_PNGS)
foreach(size 16 24 32 48 256)
    set(drawing ${PROJECT_SOURCE_DIR}/app/wordfinder.svg)
    if(size EQUAL 16)
        set(drawing ${PROJECT_SOURCE_DIR}/app/wordfinder-16.svg)
    endif()
    set(png ${PROGRAM_ICON_DIR}/wordfinder-${size}.png)
    execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${drawing}
                    COMMAND_ERROR_IS_FATAL ANY)
    if(size EQUAL 256)
        list(APPEND ICON_PNGS --raw=${png})  # stored as PNG, as Windows expects at this size
    else()
        list(APPEND ICON_PNGS ${png})
    endif()
endforeach()
execute_process(COMMAND ${ICOTOOL} -c -o ${PROGRAM_ICON} ${ICON_PNGS} COMMAND_ERROR_IS_FATAL ANY)
# With the version Explorer shows in the file's properties.
string(REPLACE "." "," VERSION_NUMBERS "${PROJECT_VERSION},0")
file(CONFIGURE OUTPUT ${PROGRAM_ICON_RC} @ONLY CONTENT [[
IDI_ICON1 ICON "@PROGRAM_ICON@"

1 VERSIONINFO
FILEVERSION @VERSION_NUMBERS@
PRODUCTVERSION @VERSION_NUMBERS@
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "040904B0"
        BEGIN
            VALUE "FileDescription", "Word Finder"
            VALUE "ProductName", "Word Finder"
            VALUE "ProductVersion", "@PROJECT_VERSION@"
            VALUE "LegalCopyright", "GPL-3.0-or-later"
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x409, 1200
    END
END
]])

# Builds the icon into a program.
function(AddProgramIcon target)
    target_sources(${target} PRIVATE ${PROGRAM_ICON_RC})
endfunction()
