#!/usr/bin/env bash
# Wine as every Windows test, check and benchmark of the project runs it: Debian's wine64 with
# its diagnostics silenced, no shortcut of the Windows side turned into a menu entry of this
# machine's desktop, in the prefix WINEPREFIX names.
#
# Run:     wine.sh PROGRAM [ARGUMENT...]   runs a Windows program
#          wine.sh --make-prefix           makes the prefix
#          wine.sh --add-fonts             gives it Wine's own fonts, which a window needs
#          wine.sh --start-server          one Wine server for the programs to come, kept a
#                                          minute past the last, should a run be cut short
#          wine.sh --stop-server
# Sourced: sets WINE and WINESERVER, exports the environment, and defines make_prefix,
#          add_fonts and fresh_windows.

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEDEBUG=-all
export WINEDLLOVERRIDES=winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}

# Xvfb has no window manager, so Wine is told to manage its windows itself: waiting for one,
# it would take a second over every window it hides.
make_prefix() {
    "$WINE" wineboot --init 2> /dev/null &&
        "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null 2>&1
}

# Debian's Wine leaves its own fonts (MS Sans Serif, Tahoma) out of the prefix's Fonts folder,
# where a Windows has them, and draws with the machine's fonts instead. Only a window draws text,
# so only the window's checks need them (fonts-wine).
add_fonts() {
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
}

# A new Windows in a folder of its own, $work, gone with its Wine server when the caller ends.
fresh_windows() {
    work=$(mktemp -d)
    export WINEPREFIX=$work/wineprefix
    trap '"$WINESERVER" -k 2> /dev/null || true; rm -rf "$work"' EXIT
    make_prefix && add_fonts
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    case ${1:-} in
        --make-prefix) make_prefix ;;
        --add-fonts) add_fonts ;;
        --start-server) "$WINESERVER" -p60 > /dev/null 2>&1 && "$WINE" wineboot > /dev/null 2>&1 ;;
        # A server that already left, its minute up, counts as stopped.
        --stop-server) "$WINESERVER" -k 2> /dev/null || true ;;
        *) exec "$WINE" "$@" ;;
    esac
fi
