# A new base reaches the disk only through the save-as dialog: cancelling it saves nothing and
# the program goes on; the name sanstitre is refused, in any letter case, and the dialog comes
# back; a base without cards is saved with one card reading "fiche vide", its files in step.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\n"
checkbase current
input cancel
start
# The new base takes the field list of adresse.
answer yes
menu mnuNouveau
menu mnuEnregistrer
file cancel
key ctrl+shift+s
dump
file "SansTitre.Zem"
file "sanstitre.zem"
file "neuve.zem"
menu mnuEnregistrer
dump
dump menus
checkbase "neuve.zem"
checkbase current
menu mnuFermer
file "neuve.zem"
menu mnuOuvrir
dump
