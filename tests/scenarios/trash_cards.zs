# A card to the trash and back keeps its number and text; in the trash view Shift+Down marks
# the card the caret reaches, Ctrl+Space unmarks it, "Récupération" takes the marked cards back.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\nDupont Jean\n\x19\n\x1E 3\n"
input cancel
start
key Down
answer no
key Delete
answer yes
key Delete
dump
checkbase current
menu mnuCorbeille
dump
checkbase current
key shift+Down
dump
key ctrl+Space
dump
key Up
key shift+Down
click CmdDivers
dump
checkbase current
