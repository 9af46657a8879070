# DLLs delay-loaded on Windows. Windows looks for a DLL the import table names in the program's
# own folder first, unless it is one of the set it always takes from the system folder (its
# KnownDLLs and API sets). The DLLs below, which Qt's Windows parts import, are outside that
# set, so the programs name none of them in their import tables: each comes from an import
# library of the same name whose functions load the DLL at their first call, which is after
# main kept every DLL search to the system folder (startup/dll_search.h).
#
# The libraries are made at configure time from MinGW's own, in a folder searched before
# MinGW's, so the -luxtheme on Qt's link line finds ours.
set(DELAY_LOADED_DLLS uxtheme version winmm dwmapi d3d11 dxgi d3d9 userenv netapi32 wtsapi32
                      authz shcore)
set(DELAY_LOAD_LIBRARY_DIR ${CMAKE_BINARY_DIR}/delay_load)

find_program(MINGW_DLLTOOL x86_64-w64-mingw32-dlltool REQUIRED)
find_program(MINGW_NM x86_64-w64-mingw32-nm REQUIRED)
file(MAKE_DIRECTORY ${DELAY_LOAD_LIBRARY_DIR})
foreach(dll ${DELAY_LOADED_DLLS})
    find_library(IMPORT_LIBRARY_${dll} NAMES ${dll} NO_CACHE REQUIRED)
    set(import_library ${IMPORT_LIBRARY_${dll}})
    # The DLL's name as MinGW spells it, and every function the library exports ("T" symbols).
    execute_process(COMMAND ${MINGW_DLLTOOL} --identify ${import_library}
                    OUTPUT_VARIABLE dll_name OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${MINGW_NM} -g ${import_library}
                    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[0-9a-f]+ T [^\n]+" functions "${symbols}")
    list(TRANSFORM functions REPLACE "^[0-9a-f]+ T " "")
    list(JOIN functions "\n" exports)
    set(definition ${DELAY_LOAD_LIBRARY_DIR}/${dll}.def)
    file(WRITE ${definition} "LIBRARY ${dll_name}\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${MINGW_DLLTOOL} --output-delaylib ${DELAY_LOAD_LIBRARY_DIR}/lib${dll}.a
                            --input-def ${definition} --dllname ${dll_name}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Links TARGET against the delay-loading libraries instead of MinGW's.
function(DelayLoadSystemDlls target)
    target_link_directories(${target} BEFORE PRIVATE ${DELAY_LOAD_LIBRARY_DIR})
endfunction()
