# shellcheck shell=bash
# Drives the window as a user would, on the X display the caller gives (Xvfb), under Wine or
# natively: the mouse and keys through xdotool, text in and out through the clipboard (the memo's
# words, the error box's text). Sourced by the checks. Every step waits for what it needs, with a
# deadline, never for a fixed time; positions are the form's own, read from ui/Unit1.ui.

support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

declare -A AT
while read -r name x y; do
    AT[$name]="$x $y"
done < <(python3 "$support/form_geometry.py" "$support/../../ui/Unit1.ui" Edit1 Button1 Memo1 \
             TrackBar1)
read -r FORM_WIDTH FORM_HEIGHT <<< "${AT[Form1]}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the command until it succeeds, for a minute at most.
wait_until() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

visible_window() {
    xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | tail -n 1 | grep .
}

# Waits for a visible window titled exactly $1, and prints its id.
wait_for_window() {
    wait_until visible_window "$1" > /dev/null && visible_window "$1"
}

no_visible_window() {
    ! visible_window "$1" > /dev/null
}

# Whether the window titled exactly $1 is gone, or goes within the deadline.
window_gone() {
    wait_until no_visible_window "$1"
}

# Where the inside of the window starts, below the title bar and within the frame, which are as
# wide at the left, the right and the bottom (Wine draws them; without a window manager there are
# none).
client_origin() {
    local WIDTH HEIGHT border
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    border=$(((WIDTH - FORM_WIDTH) / 2))
    echo "$border $((HEIGHT - FORM_HEIGHT - border))"
}

# Clicks the middle of the named control. Wine takes the X events in the order they were sent,
# so keys sent next reach the control the click focused.
click_on() {
    local window=$1 x y left top
    read -r x y <<< "${AT[$2]}"
    read -r left top <<< "$(client_origin "$window")"
    xdotool mousemove --window "$window" $((left + x)) $((top + y)) click 1
}

clipboard() {
    xclip -selection clipboard -o 2> /dev/null || true
}

clipboard_is() {
    [ "$(clipboard)" = "$1" ]
}

clipboard_is_not() {
    ! clipboard_is "$1"
}

# xclip stays behind to serve the text; it must not hold the caller's output open.
set_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard -i > /dev/null 2>&1
    wait_until clipboard_is "$1"
}

# What the keys copy to the clipboard: the clipboard is first set to a text no copy gives, then
# read once it changed, with Windows' line ends made LF.
copied_by_keys() {
    local nothing="(nothing copied yet)"
    set_clipboard "$nothing"
    xdotool key --clearmodifiers "$@"
    wait_until clipboard_is_not "$nothing" || fail "nothing was copied"
    clipboard | tr -d '\r'
}

# Types WORD into Edit1 (pasted: the keyboard layout may lack its letters), puts the slider at
# 100 and clicks Button1.
search_at_100() {
    local window=$1 word=$2
    set_clipboard "$word"
    click_on "$window" Edit1
    xdotool key --clearmodifiers ctrl+a ctrl+v
    click_on "$window" TrackBar1
    xdotool key --clearmodifiers End
    click_on "$window" Button1
}

# The memo's text, copied once the search before has finished: the window runs one event at a
# time, so the keys wait behind the click.
memo_text() {
    click_on "$1" Memo1
    copied_by_keys ctrl+a ctrl+c
}

# The text of the message box, copied with Ctrl+C as Windows' boxes allow, then the box closed
# with Enter.
box_text_and_close() {
    xdotool windowfocus --sync "$1"
    copied_by_keys ctrl+c
    xdotool key --clearmodifiers Return
}
