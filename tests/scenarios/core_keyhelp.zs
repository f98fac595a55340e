# Key-help mode: the commands of its table only name themselves on the message line, options
# still act, and switching it off shows the index again at the position it was left.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\nDupont Jean\n\x19\n\x1E 3\n"
input cancel
start
caret 2
menu mnuAideTouche
dump
menu mnuOuvrir
dump
menu mnuFermer
dump
menu mnuPositionIndex
dump
click CmdQuitter
dump
menu mnuAideTouche
dump
menu mnuPositionIndex
dump
