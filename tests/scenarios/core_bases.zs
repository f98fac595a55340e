# Opening recently used bases, moving between the open bases, closing slot 2 of 4 (the later
# slots move down, the closed base heads the recent items), a base already open, and the quit.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\n"
write "code_postal.def" "version3|1\nCode|3\n"
write "code_postal.zem" "75001\n\x1E 1\n"
write "paris.def" "version3|1\nLieu|1\n"
write "paris.zem" "Louvre\n\x19\n\x1E 1\n"
write "gateaux.def" "version3|1\nNom|1\n"
write "gateaux.zem" "Tarte\n\x19\n\x1E 1\n"
input cancel
start
dump
menu mnuOuvrirSousMenu 2
menu mnuOuvrirSousMenu 3
menu mnuOuvrirSousMenu 4
dump menus
menu mnuFichierSuivant
dump
menu mnuFichierPrecedent
menu mnuFichierPrecedent
menu mnuFichierPrecedent
dump
menu mnuFermer
dump
dump menus
file "paris.zem"
menu mnuOuvrir
menu mnuQuitter
