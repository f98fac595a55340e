# Saving a named base: a new card, then "Enregistrer" keeps the previous record file as the
# backup and copies the working files over the base's own, which then agree with each other.
# In key-help mode both save commands only announce themselves; save-as gives the base a new
# name, the old one heads the recently used bases; Ctrl+Shift+S opens the same dialog.
write "adresse.def" "version3|1\nNom|1\nVille|1\n"
write "adresse.zem" "Martin Luc\n\x19\nParis\n\x19\n\x1E 1\nDurand Paul\n\x19\nLyon\n\x19\n\x1E 2\n"
input cancel
start
key alt+c
type "Bernard"
click CmdFiche
type "Nice"
key alt+k
checkbase current
menu mnuAideTouche
menu mnuEnregistrer
dump
menu mnuEnregistrerSous
dump
menu mnuAideTouche
menu mnuEnregistrer
dump
checkbase "adresse.zem"
file "copie.zem"
key ctrl+shift+s
dump
dump menus
checkbase "copie.zem"
checkbase current
