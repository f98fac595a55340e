# Card creation: the fields asked one by one from their defaults, the caption of "Champ &suivant"
# naming the next field and wrapping round, Enter going on in a field that is not alphanumérique,
# rejected values keeping the dialog on their field with their message, the space bar flipping a
# logical value, a three-line value, and the new card stored after the card under the caret with
# the number after the highest (1, 2 and 4 give 5), shown under the caret in the index; the
# index without sorting shows the cards in file order.
clock "2026-12-05 10:07:00"
write "adresse.def" "version3|1\nNom|1\nNotes|1\nOk|2\nAge|3\nPrix|4\nNe|5\nHeure|6\nDuree|7\nVu|5;\n"
write "adresse.zem" "Durand\n\x19\n\n\x19\nnon\n30\n0\n\n0:0\n0:0\n\n\x1E 1\nMartin\n\x19\n\n\x19\nnon\n7\n0\n\n0:0\n0:0\n\n\x1E 2\nDupont\n\x19\n\n\x19\nnon\n42\n0\n\n0:0\n0:0\n\n\x1E 4\n"
input cancel
start
key Down
key alt+c
dump
type "Bernard"
click CmdFiche
type "un\ndeux\ntrois"
dump
key ctrl+Down
dump
type "x"
key ctrl+Down
dump
key Backspace
key Space
dump
key ctrl+Down
key ctrl+End
type "y"
click CmdFiche
dump
key Backspace
key ctrl+Up
dump
key ctrl+Home
key ctrl+Down
key ctrl+Down
key ctrl+Down
dump
type "5a"
key Enter
dump
key Backspace
key Enter
dump
click CmdDivers
dump
click CmdSecondaire
dump
key Enter
dump
key Escape
menu mnuTriAlpha
key ctrl+PageUp
dump
