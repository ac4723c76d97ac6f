#!/bin/sh
# Starts the real application on a virtual X server with the all-models scenario, takes a
# screenshot from outside (ImageMagick's import) and checks that the device strip is drawn: the
# strip area must be non-uniform and differ from the same area of a run without devices.
# Usage: xvfb_screenshot.sh <tavrin> <all-models.json> <work folder>. Exit 77 = skipped.
set -u
app=$1
scenario=$2
work=$3

for tool in xvfb-run import convert compare xwininfo; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work"
empty="$work/empty.json"
echo '{"devices": []}' >"$empty"

# One run: private XDG folders (a fresh first start would open the consent box over the window,
# so the notices are marked as shown), then a screenshot of the window alone.
shoot() {
    name=$1
    scenario_file=$2
    home="$work/$name"
    mkdir -p "$home/runtime" "$home/config/Tavrin" "$home/data" "$home/cache"
    chmod 700 "$home/runtime"
    cat >"$home/config/Tavrin/CommonSetting" <<'INI'
[General]
FirstExecuteProgram=false
EndofServiceNotice=false
INI
    XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" TAVRIN_SIMULATE="$scenario_file" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
        "$0" >"$1/app.log" 2>&1 &
        pid=$!
        # Wait for the window, then give the SDK start and the first paint time.
        i=0
        while [ $i -lt 100 ]; do
            xwininfo -name Tavrin >/dev/null 2>&1 && break
            sleep 0.1; i=$((i + 1))
        done
        sleep 1.5
        id=$(xwininfo -name Tavrin 2>/dev/null | sed -n "s/.*Window id: \(0x[0-9a-f]*\).*/\1/p")
        if [ -n "$id" ]; then import -window "$id" "$1/shot.png"; fi
        kill $pid 2>/dev/null; wait $pid 2>/dev/null
        [ -n "$id" ]' "$app" "$home" || { echo "FAIL: no window in run $name"; cat "$home/app.log"; exit 1; }
}

shoot devices "$scenario"
shoot nodevices "$empty"

# The strip: the top band of the content area (window x 174..788, y 45..165).
strip="614x120+174+45"
spread=$(convert "$work/devices/shot.png" -crop "$strip" +repage -colorspace Gray \
         -format "%[fx:standard_deviation]" info:)
diff=$(compare -metric AE -fuzz 5% "$work/devices/shot.png[$strip]" \
       "$work/nodevices/shot.png[$strip]" null: 2>&1)
echo "strip spread $spread, pixels differing from the run without devices: $diff"
ok=$(awk -v s="$spread" -v d="$diff" 'BEGIN { print (s > 0.02 && d + 0 > 2000) ? 1 : 0 }')
[ "$ok" = 1 ] || { echo "FAIL: the strip area looks blank"; exit 1; }
echo "PASS: strip drawn ($work/devices/shot.png)"
