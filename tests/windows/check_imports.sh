#!/usr/bin/env bash
# The DLLs each program names in its import table are only ones Windows always takes from its
# system folder, never from the program's: its KnownDLLs (as Windows 10 lists them) and API sets.
# Any other is delay-loaded (cmake/delay_load.cmake), after main kept DLLs to the system folder.
#
#   check_imports.sh PROGRAM...
set -euo pipefail

known_dlls=(advapi32 clbcatq combase comdlg32 coml2 difxapi gdi32 gdiplus imagehlp imm32
            kernel32 msctf msvcrt normaliz nsi ole32 oleaut32 psapi rpcrt4 sechost setupapi
            shcore shell32 shlwapi user32 wldap32 ws2_32 ntdll)

always_from_system() {
    local name=${1,,}
    name=${name%.dll}
    [[ $name == api-ms-win-* || $name == ext-ms-* ]] && return 0
    [[ " ${known_dlls[*]} " == *" $name "* ]]
}

status=0
for program in "$@"; do
    mapfile -t imports < <(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\tDLL Name: //p')
    [ ${#imports[@]} -gt 0 ] || { echo "$program: no import table read" >&2; exit 1; }
    for dll in "${imports[@]}"; do
        always_from_system "$dll" || {
            echo "$(basename "$program") imports $dll, which Windows may take from its folder" >&2
            status=1
        }
    done
    echo "$(basename "$program") imports: ${imports[*]}"
done
exit $status
