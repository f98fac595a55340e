# Without the first base the program starts on an empty untitled base; a second one is refused;
# bases whose definition cannot be used are not opened and the shown base stays.
write "mauvaise.def" "version3|1\nNom sans type\n"
write "mauvaise.zem" "x\n\x19\n\x1E 1\n"
write "ancienne.def" "Nom|1\n"
write "ancienne.zem" "x\n\x1E 1\n"
input cancel
# No base is created: the file dialog is cancelled and the untitled base stays.
answer no
file cancel
start
dump
menu mnuNouveau
file "mauvaise.zem"
menu mnuOuvrir
answer no
file "ancienne.zem"
menu mnuOuvrir
dump
answer no
file cancel
menu mnuFermer
dump
