#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window in English (--lang en) under Xvfb, read from the accessibility
# bus as in run_a11y.sh: the File menu's captions, a piano key named and
# described (its tooltip) "C4", a selector "Quarter note"; then a notice in
# each language, with the system's reason in that language.
#
#   run_window_english.sh PENTARA_EXECUTABLE [PYTHON]
#
# Exit status 0 on success, 77 when Xvfb is not installed (skipped), 1 otherwise.
# shellcheck disable=SC1091,SC2034,SC2119,SC2154
set -u

exe=${1:?usage: run_window_english.sh PENTARA_EXECUTABLE [PYTHON]}
python=${2:-/usr/bin/python3}
here=${BASH_SOURCE[0]%/*}
. "$here/lib/x_session.sh"
x_require_tools
command -v dbus-run-session >/dev/null 2>&1 || { echo "FAIL: dbus-run-session is not installed"; exit 1; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "FAIL: $python cannot import pyatspi"; exit 1; }
if [ -z "${PENTARA_A11Y_SESSION:-}" ]; then
  PENTARA_A11Y_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

x_session_start english
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LC_ALL=C.UTF-8
unset LANGUAGE LC_MESSAGES LANG
"$python" -c 'import pyatspi; pyatspi.Registry.getDesktop(0)'
trap 'x_cleanup' EXIT
start_app --lang en

"$python" - "$app_pid" <<'PY' || fail "the window is not in English"
import sys, time
import pyatspi

pid = int(sys.argv[1])

def walk(obj):
    yield obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)

app = None
for _ in range(300):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        try:
            if a is not None and a.get_process_id() == pid and a.childCount > 0:
                app = a
        except Exception:
            pass
    if app:
        break
    time.sleep(0.1)
if app is None:
    print("FAIL: the program never appeared on the accessibility bus")
    sys.exit(1)
def check():
    # The tree fills in while the window is being built: read it again until it
    # is complete or the time is up.
    names = {}
    for o in walk(app):
        try:
            names[o.name] = o
        except Exception:
            pass
    problems = []
    for caption in ("New", "Open", "Save", "Exit", "Export PDF...", "Play", "Delete note", "Quarter note", "Eighth rest"):
        if caption not in names:
            problems.append(f"no object named {caption!r}")
    for italian in ("Nuovo", "Esci", "Ascolta", "Semiminima"):
        if italian in names:
            problems.append(f"an Italian caption {italian!r} in the English window")
    key = names.get("C4")
    if key is None or key.getRole() != pyatspi.ROLE_PUSH_BUTTON:
        problems.append("no push button named 'C4'")
    elif key.description != "C4":
        problems.append(f"the key C4's tooltip is {key.description!r}, expected 'C4'")
    return problems

for _ in range(300):
    try:
        problems = check()
    except Exception as error:  # an object went away while it was read
        problems = [f"the tree changed while it was read: {error}"]
    if not problems:
        break
    time.sleep(0.1)
for p in problems:
    print("FAIL:", p)
print("ok: the window speaks English" if not problems else "")
sys.exit(1 if problems else 0)
PY

# A notice in the chosen language with the system's reason in it too, whatever
# the locale (C here): the window left unattended prints its notices. The
# Italian reason needs the C library's Italian messages (libc-l10n).
italian_reason="File o directory non esistente"
[ -f /usr/share/locale/it/LC_MESSAGES/libc.mo ] || italian_reason="No such file or directory"
for case in "en|Cannot open the score|No such file or directory" "it|Impossibile aprire la partitura|$italian_reason"; do
  IFS='|' read -r lang message reason <<<"$case"
  PENTARA_EXIT_AFTER_SHOWN=1 "$exe" --midi-out "log:$work/midi.log" --lang "$lang" "$work/missing.tvm" \
    >"$work/notice.txt" 2>&1
  grep -qF "$message \"$work/missing.tvm\": $reason" "$work/notice.txt" ||
    fail "--lang $lang: the notice is not \"$message ...: $reason\": $(cat "$work/notice.txt")"
  echo "ok: --lang $lang: $message ...: $reason"
done
echo PASS
