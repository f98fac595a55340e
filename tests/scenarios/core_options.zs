# The option commands: sorting off keeps the record order (and the card under the caret), the
# day name and the number of bases at launch, and reindexing.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\nDupont Jean\n\x19\n\x1E 3\n"
input cancel
start
caret 2
menu mnuTriAlpha
dump
menu mnuTriAlpha
menu mnuNomDuJour
input "4"
menu mnuDeuxFichiers
dump menus
menu mnuReIndexation
dump
