# A base whose password is stored in the older encoded form ("abc"): the question at start-up,
# the focus in the password box, an empty and a wrong password, the menus waiting, then the right
# password. The first card shows no protection line; the line now holds a hash, and the save
# writes it to the base's own file.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "\x1C\x1F68\x1F71\x1F70\nMartin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\n"
input cancel
start
dump
checkprotection current
key Enter
dump
type "abd"
dump
key Enter
dump
menu mnuCreationFiche
menu mnuFichierSuivant
dump
type "abc"
click CmdFiche
dump
checkprotection current
checkbase current
key Down
key Enter
dump
checkprotection "adresse.zem"
menu mnuEnregistrer
checkprotection "adresse.zem"
menu mnuQuitter
