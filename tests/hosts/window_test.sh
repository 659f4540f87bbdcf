#!/usr/bin/env bash
# Plays the real window, stretched and with no sound device, from launch through the start button.
set -eu
# SDL unloads system libraries as it quits, and what they kept then looks leaked.
export ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0
folder=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; cat "$folder/trace"; rm -rf "$folder"' EXIT

# The third argument is a library to load into the game.
launch() {
    XDG_DATA_HOME=$folder VINKA_TRACE=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=$2 LP_NUM_THREADS=2 \
        LD_PRELOAD=${3:-} "$1" >"$folder/trace" 2>&1 &
    game=$!
    await traced "screen SplashScreen"
    window=$(xdotool search --sync --onlyvisible --name '^Vinka$')
}

await() {
    for _ in $(seq 400); do
        "$@" && return
        kill -0 "$game"
        sleep 0.25
    done
    echo "waited in vain for: $*"
    exit 1
}

traced() { grep -q "$1" "$folder/trace"; }

never() {
    if "$@"; then
        echo "did not expect: $*"
        exit 1
    fi
}

ends_cleanly() {
    local ending=$game
    game=
    wait "$ending"
}

# The start button is at (240, 620) on the stage, here stretched to half its size.
started() {
    xdotool mousemove --window "$window" 300 310 click 1
    traced "module Welcome_Plumdash\|Cannot load the specified file"
}

# The dialog opens a third of the way down the window.
dialog_focused() {
    eval "$(xdotool mousemove 240 270 getmouselocation --shell)"
    [ "$WINDOW" != "$window" ] && xdotool windowfocus --sync "$WINDOW"
}

launch "$1" none
xdotool windowsize "$window" 600 400 windowmove "$window" 0 0
await started
kill -TERM "$game"  # SDL takes it for the window's close button
ends_cleanly

dialog_up() {
    eval "$(xdotool mousemove 240 270 getmouselocation --shell)"
    [ "$WINDOW" != "$window" ]
}

# Escape is the back key, which at the preloader asks whether to exit. What reaches the game while
# the question is up was meant for the dialog: after "no", no question comes again and the start
# button has not been pressed.
launch "$1" dummy
xdotool windowmove --sync "$window" 0 0
await traced "screen Preloader"
sleep 12  # until the start button works
xdotool windowfocus --sync "$window" key Escape
await dialog_focused
xdotool windowfocus --sync "$window" key Escape key Escape key Escape
xdotool mousemove --window "$window" 240 620 click 1
await dialog_focused
xdotool key Escape
sleep 1
never dialog_up
never traced "module Welcome_Plumdash"
xdotool windowfocus --sync "$window" key Escape
await dialog_focused
xdotool key Return
ends_cleanly

# A disk that fails by throwing, as the map first notes that its tutorial was seen: the map ends as
# a failed load and leaves no file behind, and back leads to the menu, from which it can be played
# again.
launch "$1" dummy "$2"
xdotool windowmove --sync "$window" 0 0
begun() {
    xdotool mousemove --window "$window" 240 620 click 1
    traced "module Welcome_Plumdash"
}
await begun
played() {
    xdotool mousemove --window "$window" 240 720 click 1
    traced "module Selection_Plumdash"
}
await played
await traced "Cannot load the specified file"
traced "the disk is gone"
left=$(ls -A "$folder/vinka")
[ -z "$left" ] || { echo "the failed write left: $left"; exit 1; }
welcomed() { [ "$(grep -c "module Welcome_Plumdash" "$folder/trace")" -ge "$1" ]; }
xdotool windowfocus --sync "$window" key Escape
await welcomed 2
kill -TERM "$game"
ends_cleanly

# The first picture of the splash throws as it is uploaded, in the middle of a frame: the splash
# ends as a failed load, the loading screen is drawn in its place, and back asks whether to leave.
launch "$1" dummy "$3"
xdotool windowmove --sync "$window" 0 0
await traced "Cannot load the specified file"
traced "std::bad_alloc"
sleep 1
xdotool windowfocus --sync "$window" key Escape
await dialog_focused
xdotool key Return
ends_cleanly

# Without a shell pack that it can use there is nothing to show, and the game fails.
mkdir -p "$folder/copy/packs"
cp "$1" "$folder/copy"
echo damaged >"$folder/copy/packs/shell.pack"
if XDG_DATA_HOME=$folder SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$folder/copy/$(basename "$1")" \
    2>"$folder/trace"; then
    echo "ended well without its shell pack"
    exit 1
fi
traced "Cannot load the specified file."
