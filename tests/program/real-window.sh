#!/usr/bin/env bash
# real-window.sh PROGRAM: an angler's first evening, typed into the built program under a window manager.
# It needs a display of its own, as xvfb-run gives. Every step waits for what it should bring about.
set -euo pipefail

program=$1
home=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo ä XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP DBUS_SESSION_BUS_ADDRESS
logbook=$home/Kirja.mdb
report=$home/raportti.txt
settings=$home/config/Tarvelo/Tarvelo.conf

title() { xdotool getactivewindow getwindowname 2>/dev/null; }

await() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        if ((SECONDS > deadline)); then
            echo "Waited in vain for: $*. The active window is '$(title)'." >&2
            exit 1
        fi
        sleep 0.05
    done
}

in_window() { [[ $(title) == $1 ]]; }
gives() { [[ $(sqlite3 -readonly -cmd '.timeout 1000' "$logbook" "$1" 2>/dev/null) == "$2" ]]; }
has_line() { grep -qE -- "$2" "$1" 2>/dev/null; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }
has_no_active_window() { ! xdotool getactivewindow >/dev/null 2>&1; }

press() { xdotool key "$@"; }

# The active window's frame, as left, top, right and bottom edges on the screen.
frame() {
    local window info extents
    window=$(xdotool getactivewindow)
    info=$(xwininfo -id "$window")
    read -r -a extents < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    local x y width height
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/.*Width: *//p' <<<"$info")
    height=$(sed -n 's/.*Height: *//p' <<<"$info")
    echo $((x - extents[0])) $((y - extents[2])) $((x + width + extents[1])) $((y + height + extents[3]))
}
frame_on_screen() {
    local left top right bottom
    read -r left top right bottom < <(frame)
    ((left >= 0 && top >= 0 && right <= 1366 && bottom <= 768))
}
# By a double click on the title bar.
maximise() {
    local left top right bottom
    read -r left top right bottom < <(frame)
    xdotool mousemove $(((left + right) / 2)) $((top + 5)) click --repeat 2 --delay 80 1
}
maximised_on_screen() {
    xprop -id "$(xdotool getactivewindow)" _NET_WM_STATE | grep -q MAXIMIZED_VERT && frame_on_screen
}
restored_on_screen() {
    ! xprop -id "$(xdotool getactivewindow)" _NET_WM_STATE | grep -q MAXIMIZED_VERT && frame_on_screen
}
has_frame() { [[ $(frame) == "$1" ]]; }
stands_still() {
    local before
    before=$(frame)
    sleep 0.3
    [[ $(frame) == "$before" ]]
}

# Types each argument at a quick typist's pace, and presses Enter after it. A list chooses its entry by the
# letters that reach it within 0.4 s of each other, so at a machine's pace the species typed for one catch
# would run on into those typed for the next.
enter() {
    for text; do
        [[ -z $text ]] || xdotool type --delay 80 -- "$text"
        press Return
    done
}

# Presses the keys, and waits for the window that they open.
open() {
    press "${@:2}"
    await in_window "$1"
}

back_in_browser() { await in_window "Tarvelo - $logbook*"; }

start() {
    "$program" &
    running=$!
}

quit() {
    open Sulje Escape
    press Return
    await has_ended "$running"
    wait "$running"
}

openbox --startup "touch '$home/managed'" 2>/dev/null &
await test -e "$home/managed"
# With ä on a key of its own, typing it needs no keyboard remapping, which the program could see too late.
setxkbmap fi

echo "A new logbook"
start
await in_window "Käytettävä tietokanta"
open Tarvelo Escape
open "Anna nimi luotavalle*" ctrl+u
enter "$home/Kirja"
back_in_browser

echo "A water and a lure"
press ctrl+Tab ctrl+Tab
open "Oheistiedon lisäys" ctrl+shift+F6
enter Kotilampi
back_in_browser
await gives "SELECT Vesisto FROM Vesistot" Kotilampi
open "Uuden vieheen lisäys" shift+F6
enter Salama Lus Ku Ki It
press alt+t
await gives "SELECT VieheenNimi, Malli FROM Vieheet JOIN Mallit USING (MalliID)" "Salama|Lusikka"
press Escape
back_in_browser

echo "A trip and its catches"
open "Uuden reissun lisäys" F6
enter 050626 1800 "" 2200 K Pi -3
press alt+t
await in_window "*Reissut ajalta 05.06.2026 - 05.06.2026"
await gives "SELECT ReissunAlku, ReissunLoppu, IlmanLT FROM Reissut" "2026-06-05 18:00:00|2026-06-05 22:00:00|-3"
open "Uuden tapahtuman lisäys*" ctrl+F6
xdotool type --delay 80 1830

echo "A dialog minimised with what was typed in it comes back as it was"
xdotool getactivewindow windowminimize
await has_no_active_window
xdotool search --name "^Tarvelo - " windowactivate
await in_window "Uuden tapahtuman lisäys*"
enter "" Hau S 2400
press alt+t
await gives "SELECT count(*) FROM Tietueet" 1
enter 2105 Ah "" 350
press alt+t
await gives "SELECT group_concat(Kala || ' ' || Paino) FROM Tietueet JOIN Kalat USING (KalaID)" "Hauki 2400,Ahven 350"
open Tarvelo Escape
press alt+e # "Ei": nothing more to save
back_in_browser

echo "A statistic, as numbers"
press ctrl+Tab ctrl+Tab ctrl+Tab ctrl+F11
await gives "SELECT count(*), sum(Kalastusaika) FROM TilastoTulostus" "24|4.0"

echo "A search, saved as a report"
# The numbers went to the printing tab, and the search tab is the one before it.
press ctrl+shift+Tab ctrl+p
# The focus is in the preview. Back from it come the two formatting boxes, the two text settings, the
# orientation, and then paper or file, which comes in on the chosen paper; Down chooses file.
press shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down
open "Tallenna nimellä" ctrl+p
enter "$report"
back_in_browser
await has_line "$report" "Kotilampi .* 18:30 +Hauki +Salama +2400 g"
await has_line "$report" "Kotilampi .* 21:05 +Ahven +Salama +350 g"

echo "A second copy gives way to the first"
xdotool getactivewindow windowminimize --sync
"$program"
back_in_browser

echo "Everything is as it was left, the window's frame too"
await stands_still # the window manager may still be drawing the window's way back from its icon
left=$(frame)
quit
await has_line "$settings" "^EdellinenKanta=.*/Kirja\.mdb"
await has_line "$settings" "^NK=111100000001111000$"
await has_line "$settings" "^Width=[0-9]+$"
start
await in_window "Tarvelo - $logbook - Reissut ajalta 05.06.2026 - 05.06.2026"
await has_frame "$left"
quit
await gives "PRAGMA integrity_check" ok

echo "Left as small as it goes, it comes back so, also when it was closed maximised and is then restored"
start
await in_window "Tarvelo - $logbook*"
xdotool windowsize "$(xdotool getactivewindow)" 1 1
await stands_still
smallest=$(frame)
maximise
await maximised_on_screen
quit
start
await in_window "Tarvelo - $logbook*"
await maximised_on_screen
maximise
await restored_on_screen
await stands_still
await has_frame "$smallest"
quit

echo "At one and a half times the size, the window fits the screen with its frame, also from a corner"
sed -i '/^\[frmMain\]/,/^\[/ { s/^XPos=.*/XPos=15/; s/^YPos=.*/YPos=15/ }' "$settings"
QT_SCALE_FACTOR=1.5 start
await in_window "Tarvelo - $logbook*"
await frame_on_screen
maximise
await maximised_on_screen
quit

echo "Closed maximised, it comes back so, and restores wholly onto the screen"
QT_SCALE_FACTOR=1.5 start
await in_window "Tarvelo - $logbook*"
await maximised_on_screen
maximise
await restored_on_screen
quit
