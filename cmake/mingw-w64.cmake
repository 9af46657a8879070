# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the POSIX threads flavour, whose
# C++ library has std::thread), and runs what it builds under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)  # GoogleTest asks for C too
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ libraries linked in: each .exe runs on its own, from the zip or under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Every program runs under Wine as tests/windows/wine.sh sets it up, in a prefix of its own in
# the build folder.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix
    ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine.sh)

# The window's Qt, built for Windows by packaging/windows/build_qt.sh into a folder outside the
# tree, is found like MinGW's own libraries; its moc, uic and rcc are the host's.
if(WORDFINDER_QT_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${WORDFINDER_QT_PREFIX})
    set(QT_HOST_PATH /usr)
    execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH
                    OUTPUT_VARIABLE HOST_MULTIARCH OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${HOST_MULTIARCH}/cmake)
endif()
