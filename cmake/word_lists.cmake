# Where the word lists live, decided here alone. Built, the game lists Lib.RUS and Lib.ENG stand
# in the build folder beside the programs, and the lists of every part of speech in a folder
# within it. Installed, they stand in DATADIR/wordfinder, which the programs find relative to
# their own folder; on Windows, beside the programs, as the zip and the installer lay them out.
set(ALL_WORDS_FOLDER all)
set(LISTS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/wordfinder)
if(WIN32)
    set(LISTS_FROM_PROGRAMS .)
else()
    file(RELATIVE_PATH LISTS_FROM_PROGRAMS ${CMAKE_INSTALL_FULL_BINDIR}
         ${CMAKE_INSTALL_FULL_DATADIR}/wordfinder)
endif()
# The same facts for the search, which finds the lists.
configure_file(${PROJECT_SOURCE_DIR}/search/list_folders.h.in
               ${PROJECT_BINARY_DIR}/generated/search/list_folders.h @ONLY)
