# Marked cards to the trash: nothing marked, key-help mode, then every card of the base marked
# and put in the trash at once, and every one taken back.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\nDupont Jean\n\x19\n\x1E 3\n"
input cancel
start
menu MnuEffaceSelection
dump
menu mnuAideTouche
menu MnuEffaceSelection
dump
menu mnuAideTouche
menu MnuSelectionTout
dump
answer yes
menu MnuEffaceSelection
dump
checkbase current
menu mnuCorbeille
click CmdDivers
dump
menu MnuSelectionTout
click CmdDivers
dump
checkbase current
