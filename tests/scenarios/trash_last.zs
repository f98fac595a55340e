# The last card in use goes to the trash like any other: the record file keeps it, the index
# is empty, and the card comes back from the trash.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Seul Jean\n\x19\n\x1E 4\n"
input cancel
start
answer yes
key Delete
dump
checkbase current
key Enter
menu mnuAideTouche
menu mnuAideTouche
dump
menu mnuCorbeille
key shift+Down
click CmdDivers
dump
checkbase current
