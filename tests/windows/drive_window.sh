# Drives the window under Wine as a user would, on the X display the caller gives (Xvfb): the
# mouse and keys through xdotool, text in and out through the clipboard (the memo's words, the
# error box's text). Sourced by the checks beside it, which set WINEPREFIX. Positions and the
# size are the form's own (ui/Unit1.ui), relative to the window's inside.

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
# Wine's diagnostics silenced, and no shortcut of the Windows side turned into a menu entry of
# this machine's desktop.
export WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d

# A new Windows in a folder of its own, $work, gone with its Wine server when the check ends.
# Xvfb has no window manager, so Wine is told to manage its windows itself: waiting for one, it
# would take a second over every window it hides.
fresh_windows() {
    work=$(mktemp -d)
    export WINEPREFIX=$work/wineprefix
    trap '"$WINESERVER" -k 2> /dev/null || true; rm -rf "$work"' EXIT
    "$WINE" wineboot --init 2> /dev/null
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null 2>&1
}

FORM_SIZE=(688 453)
EDIT1=(60 34)
BUTTON1=(100 60)
MEMO1=(90 200)
TRACKBAR1=(440 100)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to a minute for a visible window titled exactly $1, and prints its id.
wait_for_window() {
    local title=$1 id
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2> /dev/null | tail -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Whether the window titled exactly $1 is gone, or goes within five seconds.
window_gone() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# Where the inside of the window starts, below Wine's title bar and within its frame, which
# are as wide at the left, the right and the bottom.
client_origin() {
    local WIDTH HEIGHT border
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    border=$(( (WIDTH - FORM_SIZE[0]) / 2 ))
    echo "$border $(( HEIGHT - FORM_SIZE[1] - border ))"
}

click_at() {
    local window=$1 x=$2 y=$3 origin
    origin=($(client_origin "$window"))
    xdotool mousemove --window "$window" $(( origin[0] + x )) $(( origin[1] + y )) click 1
    sleep 0.3
}

# xclip stays behind to serve the text; it must not hold the caller's output open.
set_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard -i > /dev/null 2>&1
    sleep 0.3
}

clipboard() {
    xclip -selection clipboard -o 2> /dev/null || true
}

# Types WORD into Edit1 (pasted: the keyboard layout may lack its letters), puts the slider at
# 100 and clicks Button1.
search_at_100() {
    local window=$1 word=$2
    set_clipboard "$word"
    click_at "$window" "${EDIT1[@]}"
    xdotool key --clearmodifiers ctrl+a ctrl+v
    click_at "$window" "${TRACKBAR1[@]}"
    xdotool key --clearmodifiers End
    set_clipboard ""
    click_at "$window" "${BUTTON1[@]}"
    sleep 1
}

# The memo's text, as the clipboard gets it, with Windows' line ends made LF.
memo_text() {
    local window=$1
    set_clipboard ""
    click_at "$window" "${MEMO1[@]}"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.5
    clipboard | tr -d '\r'
}

# The number on Button1, read off the screen: the inside of the button, without its frame and
# focus rectangle, enlarged on a white margin for the text recogniser.
button_caption() {
    local window=$1 shot origin
    shot=$(mktemp --suffix=.png)
    origin=($(client_origin "$window"))
    import -window "$window" -crop 175x19+$(( origin[0] + 13 ))+$(( origin[1] + 51 )) +repage "$shot"
    convert "$shot" -colorspace Gray -resize 300% -bordercolor white -border 20 "$shot"
    tesseract "$shot" - --psm 7 -c tessedit_char_whitelist=0123456789 2> /dev/null | tr -dc 0-9
    rm -f "$shot"
}

# The text of the message box titled $1, copied with Ctrl+C as Windows' boxes allow, then the
# box closed with Enter.
box_text_and_close() {
    local box=$1
    set_clipboard ""
    xdotool windowfocus --sync "$box"
    xdotool key --clearmodifiers ctrl+c
    sleep 0.5
    clipboard | tr -d '\r'
    xdotool key --clearmodifiers Return
    sleep 0.5
}
