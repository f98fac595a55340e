# Swapping fields 1 and 3 moves a three-line value as one block, the index mark following its
# field; merging prénom then nom puts prénom's lines first; merging two entier fields keeps one
# line, the values joined by a space; the index choice confirmed with no tick gives field 1.
# After each change every card, the one in the trash included, shows each value under its own
# field and the files agree.
clock "2026-12-05 10:07:00"
write "adresse.def" "version3|2\nprénom|1\nnom|1\nville|1\nâge|3\nrang|3\n"
write "adresse.zem" "Jean\nPaul\nMarie\n\x19\nDupont\n\x19\nParis\n\x19\n42\n1\n\x1E 1\nLuc\n\x19\nMartin\n\x19\nLyon\n\x19\n30\n2\n\x1E\x1D2\nAnne\n\x19\nAubert\n\x19\nNice\nSud\n\x19\n25\n3\n\x1E 3\n"
input cancel
start
menu mnuPermutationChamp
dump
tick 1
key Down
key Down
tick 3
tick 4
key Up
dump
key Enter
untick 4
key Enter
dump
checkbase current
click CmdFiche
dump
click CmdFiche
key Down
click CmdFiche
dump
click CmdFiche
menu mnuFusionChamp
dump
tick 4
tick 5
tick 3
untick 4
tick 4
key Enter
dump
click CmdFiche
key Up
dump
checkbase current
click CmdFiche
dump
click CmdFiche
key Down
click CmdFiche
dump
click CmdFiche
menu mnuCorbeille
key Down
click CmdFiche
dump
click CmdFiche
click CmdQuitter
menu mnuFusionChamp
tick 4
tick 5
click CmdFiche
checkbase current
click CmdFiche
dump
click CmdFiche
menu MnuCritereIndex
dump
untick 1
key Enter
dump
checkbase current
menu mnuPermutationChamp
tick 1
click CmdQuitter
dump
