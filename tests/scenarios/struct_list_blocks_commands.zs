# While the field list or a choice of fields is shown, the commands that would open another
# dialog or change the base are refused on the message line, and moving to another base does
# nothing, as in every dialog. Escape leaves the list, even from a command button.
write "adresse.def" "version3|1\nnom|1\nville|1\n"
write "adresse.zem" "Dupont\n\x19\nParis\n\x19\n\x1E 1\n"
input cancel
start
menu mnuModifListeChamp
menu mnuNouveau
menu mnuFermer
menu mnuTriAlpha
dump
menu mnuFichierSuivant
dump
focus CmdFiche
key Escape
dump
menu mnuPermutationChamp
menu mnuCreationFiche
menu mnuModifListeChamp
dump
key Escape
dump
