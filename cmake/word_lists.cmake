# Where the word lists live and what they are called, decided here alone. Built, the game lists
# stand in the build folder beside the programs, and the lists of every part of speech, under the
# same names, in a folder within it. Installed, they stand in DATADIR/wordfinder, which the
# programs find relative to their own folder; on Windows, beside the programs, as the zip and the
# installer lay them out.
set(RUSSIAN_LIST Lib.RUS)
set(ENGLISH_LIST Lib.ENG)
set(LIST_NAMES ${RUSSIAN_LIST} ${ENGLISH_LIST})
set(ALL_WORDS_FOLDER all)
set(LISTS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/wordfinder)
if(WIN32)
    set(LISTS_FROM_PROGRAMS .)
else()
    file(RELATIVE_PATH LISTS_FROM_PROGRAMS ${CMAKE_INSTALL_FULL_BINDIR}
         ${CMAKE_INSTALL_FULL_DATADIR}/wordfinder)
endif()

# The built lists' paths.
list(TRANSFORM LIST_NAMES PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE GAME_LISTS)
list(TRANSFORM LIST_NAMES PREPEND ${CMAKE_BINARY_DIR}/${ALL_WORDS_FOLDER}/
     OUTPUT_VARIABLE ALL_WORDS_LISTS)

# The same facts for the search, which finds the lists.
configure_file(${PROJECT_SOURCE_DIR}/search/list_layout.h.in
               ${PROJECT_BINARY_DIR}/generated/search/list_layout.h @ONLY)
