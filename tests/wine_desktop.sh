# Shared by windows_smoke.sh and wine-long-path/show.sh, which source this
# file after `set -euo pipefail`: a scratch folder $scratch holding a Wine
# prefix of the run's own (WINEPREFIX, LAB14_WINEPREFIX), and, once
# start_desktop is called, an X server with a window manager (Xvfb on a free
# display, openbox, up when start_desktop returns; DISPLAY set). At exit the
# programs started, the prefix's Wine server and the scratch folder go.

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/wine
export LAB14_WINEPREFIX=$WINEPREFIX
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

start_desktop() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n 1 "$scratch/display")"
    for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    openbox >/dev/null 2>&1 &
    pids+=($!)
    # Until openbox manages the screen: it then names its check window on
    # the root window (_NET_SUPPORTING_WM_CHECK). These loops poll another
    # process, with a deadline of 10 s each.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}
