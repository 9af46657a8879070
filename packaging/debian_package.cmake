# `make package`: a Debian package whose dependencies dpkg-shlibdeps reads off the programs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wordfinder)
set(CPACK_PACKAGE_VENDOR "Word Finder developers")
set(CPACK_PACKAGE_CONTACT "Word Finder developers <wordfinder@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "finds the words that can be made from a word's letters")
# The long description as Debian's control file wants it: lines under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Type a word in capitals, choose Russian or English, and Word
Finder lists every word of that language's word list that can be spelled
from the typed word's letters, the way a player of the \"words from a word\"
game looks for them. An intelligence coefficient thins the list at random.
.
The package holds the window, the command-line companion wordfind, and
Russian and English word lists built from Debian's dictionaries: game lists
of the words a player accepts, and lists of every part of speech.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the SVG icon's renderer as a plugin, which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package passes lintian: `make package` runs this test once the package is built.
find_program(LINTIAN lintian)
find_program(DPKG dpkg)
if(LINTIAN AND DPKG AND NOT WORDFINDER_TESTS)
    execute_process(COMMAND ${DPKG} --print-architecture OUTPUT_VARIABLE ARCHITECTURE
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    add_test(NAME lintian
             COMMAND ${LINTIAN} --fail-on error,warning
                     ${CMAKE_BINARY_DIR}/wordfinder_${PROJECT_VERSION}_${ARCHITECTURE}.deb)
endif()
