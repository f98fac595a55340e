# Line editing in the dialog box: Ctrl+Backspace deletes the letters left of the caret and says
# what it removed (a beep at the start of a line), "Suppression du mot sous le curseur" deletes
# the word under the cursor with the spaces after it (a beep on a space); a linked field's
# locked value is never touched. The context menu offers pasting only in a modification and
# pastes the clipboard at the caret; it copies the caret line of the text area and empties the
# clipboard. Key help names the deletions.
clock "2026-12-05 10:07:00"
write "adresse.def" "version3|1\nNom|1\nRue|1\nVille|3|VILLES.ZEM|NOM\n"
write "adresse.zem" "Durand\n\x19\nrue des lilas\n\x19\n17\n\x1E 1\n"
input cancel
start
key alt+c
type "rue des lilas"
key ctrl+Backspace
dump
key ctrl+Left
key Left
key ctrl+Backspace
dump
key Home
key ctrl+Backspace
menu mnuEffaceMot
dump
type "\xE9t\xE9  "
key Home
menu mnuEffaceMot
dump
rightclick
menu mnucollerContexte
key Escape
key Enter
key alt+m
key ctrl+Home
key End
clipboard " Paul"
key shift+F10
menu mnucollerContexte
dump
key ctrl+Down
key ctrl+Down
key ctrl+Backspace
menu mnuEffaceMot
dump
key Escape
key Apps
menu mnucopierContexte
rightclick
menu mnuviderContexte
menu mnuAideTouche
menu mnuEffaceMot
dump
menu mnuEffaceMotGauche
dump
