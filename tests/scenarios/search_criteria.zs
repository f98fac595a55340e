# Criteria search: the field choice in ListeRec, the criteria typed in the dialog box on the
# chosen fields only, alternatives over two passes ("Autre critère"), the cards found "sur" and
# "hors" critère, a card opened from the result and the way back with "Cri&tère", nothing found,
# nothing chosen, and the field information.
write "adresse.def" "version3|1\nNom|1\nAge|3\nVille|1\n"
write "adresse.zem" "Dupont\n\x19\n11\nParis\n\x19\n\x1E 1\nDurand\n\x19\n10\nLyon\n\x19\n\x1E 2\nLedupuis\n\x19\n9\nParis\n\x19\n\x1E 3\nMartin\n\x19\n40\n\x19\n\x1E 4\n"
input cancel
start
menu MnuCritereRecherche
dump
tick 1
tick 3
key Enter
dump
type "dup"
key ctrl+Down
type "paris"
click CmdSecondaire
dump
type "mart"
click CmdFiche
dump
key Down
key Down
click CmdFiche
dump
click CmdQuitter
dump
click CmdDivers
menu MnuCritereRecherche
tick 1
tick 3
click CmdFiche
type "dup"
key ctrl+Down
type "paris"
click CmdSecondaire
type "mart"
click CmdDivers
dump
click CmdDivers
menu MnuCritereRecherche
tick 2
click CmdFiche
key Delete
type ">10"
click CmdFiche
dump
click CmdDivers
menu MnuCritereRecherche
tick 2
click CmdFiche
key Delete
type "1<0"
click CmdFiche
dump
click CmdQuitter
menu MnuCritereRecherche
tick 1
click CmdFiche
type "zzz"
click CmdFiche
dump
menu MnuCritereRecherche
click CmdFiche
dump
menu MnuInformation
dump
click CmdFiche
dump
