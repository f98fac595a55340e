# Card modification: the dialog opens on the field and the line of the caret, the value is
# changed on its second line, and the card is shown again on that line; a modification that
# gives a card the index text of another shows the index; "Annuler" and Escape leave the files
# as they were and show the base read again.
clock "2026-12-05 10:07:00"
write "adresse.def" "version3|1\nNom|1\nNotes|1\nAge|3\n"
write "adresse.zem" "Durand\n\x19\nun\n\x19\n30\n\x1E 1\nMartin\n\x19\n\n\x19\n7\n\x1E 2\nDupont\n\x19\nvoisin\ndu dessus\n\x19\n42\n\x1E 4\n"
input cancel
start
menu mnuModifFiche
dump
key Enter
key Down
key alt+m
dump
key End
type " et de gauche"
dump
key alt+k
dump
key alt+m
key ctrl+Home
key Escape
dump
key Down
key Down
key Enter
key alt+m
key ctrl+Home
key End
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type "Durand"
menu mnuValidationFiche
dump
key Enter
key alt+m
type "x"
click CmdQuitter
key ctrl+PageUp
dump
