#!/bin/sh
# SPDX-License-Identifier: MIT
# A lesson made and stepped through by the real zylometra-snap: a session of
# three graphs (two curves over each other, then a surface) writes its lesson
# with --lesson-out; --open types it ahead a step at a time, <pgdn> and <pgup>
# step it, and each step's picture is the session's at that point. A lesson
# cut short is refused, a hand-written script without the marks runs as ever.
# Usage: lesson_steps_test.sh PATH_TO_ZYLOMETRA_SNAP
# With ZYLOMETRA_LESSON_KEEP set, the step pictures are copied there to look at.
set -u
snap=$1
case $snap in /*) ;; *) snap=$(pwd)/$snap ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
same() {  # picture picture what
  cmp -s "$1" "$2" || fail "$3 ($1 and $2 differ)"
}

# sin x on -3.2..3.2 and -2..2; cos x over it in a new colour; back to a new
# graph, three RETURNs on to the 3-D form, and the surface sin x*cos y.
session='ab<ret><down>sin x<down><down><down>-3.2<down>3.2<down>-2<down>2<down>2<esc><snap g1>
a<up><up><up><up><ret><down><down><down><down><down>cos x<esc><snap g2>
a<up><up><up><up><ret><down><down><down><down><ret><ret><ret>
<down>sin x*cos y<down><down><down><down><down><ret><down><down><down><down><down><down><down>-1<down>1<esc>
a<snap g3>'
cd "$work" || exit 1
"$snap" --out session --lesson-out lesson.keys --keys "$session" || fail "the session ran"
[ "$(grep -c '^<step>$' lesson.keys)" -eq 3 ] || fail "three steps in the lesson: $(cat lesson.keys)"
[ "$(head -n 1 lesson.keys)" = "<lesson>" ] || fail "the lesson starts with <lesson>"
[ "$(tail -n 1 lesson.keys)" = "<end>" ] || fail "the lesson ends with <end>"

"$snap" --out steps --open lesson.keys \
  --keys '<snap s1><pgdn><snap s2><pgdn><snap s3><pgup><snap back2><pgdn><snap again3><pgdn><snap past3>
<pgup><pgup><snap back1><pgup><snap still1>' || fail "the lesson was stepped through"
for n in 1 2 3; do same "session/g$n.png" "steps/s$n.png" "step $n shows the session's graph $n"; done
same session/g3.txt steps/s3.txt "step 3 has the session's captions"
same session/g2.png steps/back2.png "Page Up goes back to step 2"
same session/g3.png steps/again3.png "Page Up then Page Down gives step 3 again"
same session/g3.png steps/past3.png "Page Down after the last step stays there"
same session/g1.png steps/back1.png "two Page Ups from step 3 reach step 1"
same session/g1.png steps/still1.png "Page Up at step 1 stays at step 1"

# Opened without a script: the first step is the final picture.
"$snap" --out first --open lesson.keys || fail "a lesson opens without a script"
same session/g1.png first/final.png "opened alone, the lesson shows step 1"

# Keys of the user's own at a step, and Page Down still goes on.
"$snap" --out own --open lesson.keys --keys '<pgdn>a<down>tan x<esc><snap own><pgdn><snap on>' ||
  fail "the user took over"
cmp -s session/g2.png own/own.png && fail "the user's own graph differs from step 2"
[ -f own/on.png ] || fail "Page Down after the user's own keys"

# The lesson written by a run that opened one is the run's own lesson.
"$snap" --out again --open lesson.keys --lesson-out replayed.keys --keys '<pgdn><pgdn>' || fail "replayed"
cmp -s lesson.keys replayed.keys || fail "the lesson of a replayed lesson is the lesson: $(cat replayed.keys)"

# Cut short: refused with status 2, one line naming it incomplete, nothing run.
head -c 20 lesson.keys > cut.keys
"$snap" --out cut --open cut.keys > out.txt 2> err.txt
status=$?
[ "$status" -eq 2 ] || fail "a cut-short lesson: status $status"
grep -q "incomplete" err.txt && [ "$(wc -l < err.txt)" -eq 1 ] || fail "one line says incomplete: $(cat err.txt)"
[ -e cut/final.png ] && fail "nothing of a cut-short lesson runs"
"$snap" --out cut2 cut.keys 2> err.txt
[ $? -eq 2 ] && grep -q "incomplete" err.txt || fail "a cut-short lesson as a script: $(cat err.txt)"

# A hand-written script without the marks runs as any.
printf 'ab<ret>\n<down>cos' > hand.keys
"$snap" --out hand hand.keys || fail "a hand-written script runs"
grep -q "cos" hand/final.txt || fail "the hand-written script typed its keys"

if [ -n "${ZYLOMETRA_LESSON_KEEP:-}" ]; then
  mkdir -p "$ZYLOMETRA_LESSON_KEEP"
  for n in 1 2 3; do cp "steps/s$n.png" "$ZYLOMETRA_LESSON_KEEP/lesson-step-$n.png"; done
  cp lesson.keys "$ZYLOMETRA_LESSON_KEEP/lesson.keys"
fi
[ "$failures" -eq 0 ] || exit 1
echo "lesson steps: all passed"
