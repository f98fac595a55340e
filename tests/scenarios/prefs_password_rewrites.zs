# Every rewrite of a protected base's record file keeps its protection line once, in first place:
# a card stored, a card put in the trash then deleted for good from it, a string replaced,
# the fields swapped.
write "adresse.def" "version3|1\nNom|1\nVille|1\n"
write "adresse.zem" "Martin Luc\n\x19\nParis\n\x19\n\x1E 1\nDurand Paul\n\x19\nLyon\n\x19\n\x1E 2\n"
input cancel
start
menu mnuCreationPasse
type "secret"
key Enter
type "secret"
key Enter
checkprotection current
menu mnuCreationFiche
type "Dupont Jean"
click CmdFiche
type "Paris"
click CmdSecondaire
dump
checkprotection current
checkbase current
answer yes
key Delete
checkprotection current
checkbase current
menu mnuCorbeille
click CmdDivers
checkprotection current
checkbase current
dump
key Down
answer yes
menu mnuEffaceFicheDefinitif
checkprotection current
checkbase current
menu mnuRemplacerChaine
select 2
input "Paris"
input "Lille"
click CmdFiche
dump
checkprotection current
checkbase current
click CmdDivers
menu mnuPermutationChamp
tick 1
tick 2
key Enter
dump
checkprotection current
checkbase current
key Enter
dump
