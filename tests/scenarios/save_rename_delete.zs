# Renaming a base on disk moves its companions and its recently used entry; a name without
# folder stays in the base's folder; an existing name and an open base are refused. Deleting
# asks first (No is the default) and removes the files and the recent entry.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\n"
write "paris.def" "version3|1\nLieu|1\n"
write "paris.zem" "Louvre\n\x19\n\x1E 1\n"
write "paris.env" "enveloppe"
write "gateaux.def" "version3|1\nNom|1\n"
write "gateaux.zem" "Tarte\n\x19\n\x1E 1\n"
input cancel
start
file "paris.zem"
menu mnuOuvrir
menu mnuFermer
dump menus
file "paris.zem"
answer yes
input "capitale.zem"
menu mnuRenommerBase
dump menus
checkbase "capitale.zem"
file "capitale.zem"
answer yes
input "gateaux.zem"
menu mnuRenommerBase
file "adresse.zem"
menu mnuRenommerBase
file "capitale.zem"
menu mnuEffacerBase
checkbase "capitale.zem"
file "capitale.zem"
answer yes
menu mnuEffacerBase
checkbase "capitale.zem"
dump menus
file "capitale.zem"
menu mnuOuvrir
