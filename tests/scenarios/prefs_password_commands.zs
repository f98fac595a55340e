# Creating, changing and removing a password: the refusals on an unprotected or protected base,
# a confirmation that differs (no protection line at all), Escape, two changes in a row each
# asking twice, a wrong current password ending a change, a wrong one retried at removal.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\n"
input cancel
start
menu mnuSuppressionPasse
dump
menu mnuModifPasse
dump
menu mnuCreationPasse
dump
type "un"
key Enter
dump
type "deux"
key Enter
dump
checkprotection current
menu mnuCreationPasse
type "secret"
key Enter
key Escape
dump
checkprotection current
menu mnuCreationPasse
type "secret"
click CmdFiche
type "secret"
click CmdFiche
dump
checkprotection current
checkbase current
menu mnuCreationPasse
dump
menu mnuModifPasse
dump
type "faux"
key Enter
dump
checkprotection current
menu mnuModifPasse
type "secret"
key Enter
dump
type "neuf"
key Enter
dump
type "neuf"
key Enter
dump
menu mnuModifPasse
dump
type "neuf"
key Enter
dump
type "autre"
key Enter
dump
type "autre"
key Enter
checkprotection current
menu mnuSuppressionPasse
dump
type "neuf"
key Enter
dump
type "autre"
click CmdQuitter
dump
checkprotection current
menu mnuSuppressionPasse
type "autre"
key Enter
dump
checkprotection current
checkbase current
