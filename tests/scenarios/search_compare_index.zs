# The index difference lists the cards of the current base missing from the other one, never
# the reverse; identical bases, a card view and a single base are answered by message boxes.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\nDupont Jean\n\x19\n\x1E 3\n"
write "code_postal.def" "version3|1\nnom|1\n"
write "code_postal.zem" "Durand Paul\n\x19\n\x1E 1\nZola Emile\n\x19\n\x1E 2\n"
input cancel
start
menu mnuOuvrirSousMenu 2
menu mnuFichierSuivant
menu mnuCompareIndex
dump
checkbase current
menu mnuFichierSuivant
menu mnuCompareIndex
dump
key Enter
menu mnuCompareIndex
