# Protected bases opened from the recently used items and the file dialog: Escape gives the slot
# back, the bases open before stay open; the moves between bases wait while the question is
# shown; the right password shows the base. A protection line without a password protects
# nothing.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\n"
write "code_postal.def" "version3|1\nCode|3\n"
write "code_postal.zem" "75001\n\x1E 1\n"
write "paris.def" "version3|1\nLieu|1\n"
write "paris.zem" "\x1C\x1F68\x1F71\x1F70\nLouvre\n\x19\n\x1E 1\n"
write "gateaux.def" "version3|1\nNom|1\n"
write "gateaux.zem" "\x1C\nTarte\n\x19\n\x1E 1\n"
input cancel
start
menu mnuOuvrirSousMenu 3
dump
key Escape
dump
dump menus
menu mnuOuvrirSousMenu 3
menu mnuOuvrirSousMenu 3
menu mnuFichierPrecedent
menu mnuOuvrirSousMenu 4
dump
click CmdQuitter
dump
dump menus
file "paris.zem"
menu mnuOuvrir
dump
type "abc"
key Enter
dump
dump menus
menu mnuOuvrirSousMenu 4
dump
menu mnuFichierPrecedent
dump
