# A save that cannot be made leaves the base's previous files whole, tells why, and the program
# goes on with the changes still in the working copy: a save-as into a folder that is a file, a
# save whose order file cannot be replaced (a folder stands in its place). Saving as the name of
# another open base is refused.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\n"
write "paris.def" "version3|1\nLieu|1\n"
write "paris.zem" "Louvre\n\x19\n\x1E 1\n"
write "fichier" "un fichier, pas un dossier"
write "adresse.ord/dossier" "un dossier à la place du fichier d'ordre"
input cancel
start
key alt+c
type "Bernard"
key alt+k
file "fichier/adresse.zem"
menu mnuEnregistrerSous
dump
checkbase "adresse.zem"
checkbase current
menu mnuEnregistrer
dump
checkbase "adresse.zem"
checkbase current
file "paris.zem"
menu mnuOuvrir
menu mnuFichierPrecedent
file "paris.zem"
menu mnuEnregistrerSous
checkbase "paris.zem"
answer cancel
menu mnuQuitter
dump
