# Marked cards copied into another open base (chosen in the list, after the title line that is
# no base) after its cards in the trash, into a base without cards (numbered from 1), refused by
# a base whose field has another type, and duplicated in the same base.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\nDupont Jean\n\x19\n\x1E 3\n"
write "code_postal.def" "version3|1\nnom|1\n"
write "code_postal.zem" "Zola Emile\n\x19\n\x1E\x1D7\nAbel Marc\n\x19\n\x1E 2\n"
write "paris.def" "version3|1\nnom|1\n"
write "paris.zem" ""
write "gateaux.def" "version3|1\nvaleur|3\n"
write "gateaux.zem" "12\n\x1E 1\n"
input cancel
start
menu mnuOuvrirSousMenu 2
menu mnuOuvrirSousMenu 3
menu mnuOuvrirSousMenu 4
menu mnuFichierSuivant
menu MnuCopieSelection
key shift+Down
key Down
key shift+Down
menu MnuCopieSelection
dump
click CmdQuitter
select 2
click CmdQuitter
dump
checkbase current
menu mnuFichierPrecedent
checkbase current
key shift+Down
menu MnuCopieSelection
select 3
key Enter
dump
checkbase current
menu mnuFichierPrecedent
menu mnuFichierPrecedent
key shift+Down
menu MnuCopieSelection
select 4
click CmdQuitter
dump
menu MnuCopieSelection
select 1
click CmdQuitter
dump
checkbase current
