#!/usr/bin/env bash
# The gallery as a person and as a script see it. Offscreen it runs once and exits with its
# screenshot; on a display (Xvfb) it stays open, a click on a tab and a digit key reach Java and
# are printed as they arrive, and it ends when its time is up.
# Usage: gallery-test.sh <java> <build dir> <its Qt major version>
set -euo pipefail
java=$1 build=$(realpath "$2") qt=$3
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
pid=
fail() { echo "FAIL: $*"; [ -f "$work/x11.log" ] && tail -20 "$work/x11.log"; exit 1; }
jsig=$(dirname "$(dirname "$(realpath "$java")")")/lib/libjsig.so
export LANG=C.UTF-8 XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# the gallery's web view: Chromium's sandbox does not run as root, and only the user turns it off
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
gallery=(env LD_PRELOAD="$jsig" "$java" -Xcheck:jni --enable-native-access=ALL-UNNAMED -Darvel.qt="$qt" -Djava.library.path="$build" -cp "$build/arvel-qt.jar:$build/gallery.jar"
         org.vantor.nuv.examples.Gallery)

QT_QPA_PLATFORM=offscreen timeout 120 "${gallery[@]}" "$work/once.png" >"$work/once.log" 2>&1 || fail "offscreen run: $(tail "$work/once.log")"
grep -q "run once" "$work/once.log" && [ -s "$work/once.png" ] || fail "offscreen run did not run once with a screenshot"
grep -q "^library $build/lib.* on Qt $qt$" "$work/once.log" || fail "not this build's library on Qt $qt: $(grep '^library' "$work/once.log")"
grep -qE "WARNING in native method|Handler was modified|restricted method|Calling other JNI functions in the scope" "$work/once.log" && fail "JNI or restricted-method warning offscreen"

cat >"$work/x11.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
start=\$(date +%s)
"\$@" --seconds 8 "$work/x11.png" >"$work/x11.log" 2>&1 &
echo \$! >"$work/pid"
for i in \$(seq 150); do
  wid=\$(xdotool search --name "Arvel gallery" 2>/dev/null | head -1 || true)
  [ -n "\$wid" ] && grep -q "stays open" "$work/x11.log" && break
  sleep 0.2
done
[ -n "\$wid" ] || { echo "no window"; exit 1; }
# on a loaded machine the first click can come before the tab bar takes it: click again
# until the gallery prints the press, six times at most
for i in \$(seq 6); do
  sleep 0.5
  xdotool mousemove --window "\$wid" 372 12 click 1
  for j in \$(seq 5); do grep -q "MouseButtonPress .*tab 5" "$work/x11.log" && break 2; sleep 0.1; done
done
xdotool key 3
for i in \$(seq 50); do grep -q "KeyPress .*window" "$work/x11.log" && break; sleep 0.1; done
kill -0 \$(cat "$work/pid") || { echo "the gallery ended before its time"; exit 1; }
wait \$(cat "$work/pid")
echo \$(( \$(date +%s) - start )) >"$work/seconds"
INNER
chmod +x "$work/x11.sh"
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$work/x11.sh" "${gallery[@]}" || fail "on Xvfb"
grep -q "open until its window is closed" "$work/x11.log" || fail "not interactive on a display"
grep -q "MouseButtonPress .*tab 5" "$work/x11.log" || fail "the tab's click was not printed"
grep -q "KeyPress .*window .*values=51," "$work/x11.log" || fail "the key was not printed"
[ "$(cat "$work/seconds")" -ge 8 ] || fail "ended after $(cat "$work/seconds") s"
grep -q "screenshot .* saved" "$work/x11.log" || fail "no screenshot on Xvfb"
echo "gallery: once offscreen; open on Xvfb until its time was up, with the click and the key printed live"
