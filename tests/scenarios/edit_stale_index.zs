# A base whose record file was changed elsewhere without changing its length, opened again with
# the index and order files kept beside it: the card under the caret is the one shown and the
# one modified once the index is rebuilt ("index reconstruit"). A base holding the highest card
# number takes its new cards with the lowest numbers no card has.
write "adresse.def" "version3|1\nnom|1\n"
write "adresse.zem" "Martin\n\x19\n\x1E 1\nDupont\n\x19\n\x1E 2\n"
write "h.def" "version3|1\nnom|1\n"
write "h.zem" "Haut\n\x19\n\x1E 2147483647\nBas\n\x19\n\x1E 1\n"
input cancel
start
answer no
file cancel
menu mnuFermer
write "adresse.zem" "Marti\n\x19\n\x1E 1\nDuponts\n\x19\n\x1E 2\n"
file "adresse.zem"
menu mnuOuvrir
key Enter
dump
key alt+m
key End
type "x"
key alt+k
dump
checkbase current
file "h.zem"
menu mnuOuvrir
key alt+c
type "Neuf"
key alt+k
dump
checkbase current
