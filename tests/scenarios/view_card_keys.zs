# The card view: Enter opens the card under the caret on field 2 (field 1 is the index field),
# labels on the first line of each value, field names switched off and on with the caret kept on
# its field, cards stepped on the same field or from the first field, the first and the last
# card, beeps at the ends, a card stored before the date field was added (its default shown),
# day names on dates with field names only, Escape back to the index on the card left; in
# key-help mode the card commands only announce themselves.
clock "2026-12-05 10:00:00"
write "adresse.def" "version3|1\nNom|1\nPrenom|1\nNotes|1\nAge|3\nNe|5\n"
write "adresse.zem" "Durand\n\x19\nPaul\n\x19\n\n\x19\n30\n14/07/1990\n\x1E 1\nDupont\n\x19\nJean\n\x19\nvoisin\ndu dessus\n\x19\n42\n05/12/1984\n\x1E 2\nMartin\n\x19\nLuc\n\x19\nx\n\x19\n7\n\x1E 3\n"
input cancel
start
key Enter
dump
key Down
key Down
menu MnuNomChamp
dump
menu MnuNomChamp
dump
caret 6
key ctrl+Down
dump
menu mnuNomDuJour
dump
key ctrl+Down
key ctrl+Down
menu mnuFichePrecedente
dump
key ctrl+Up
caret 4
key ctrl+PageDown
dump
key ctrl+PageUp
dump
key Escape
dump
menu MnuNomChamp
menu mnuAideTouche
menu mnuPremiereFiche
dump
menu mnuFicheSuivanteMemeChamp
dump
menu mnuFichePrecedente
dump
menu MnuAfficheSelection
dump
menu mnuAideTouche
dump
