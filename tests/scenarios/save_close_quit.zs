# A changed base is offered for saving when it is closed and when the program quits: Cancel
# keeps it open (and stops the quit), No closes it unsaved, Yes saves it first. An unchanged
# base whose sort order changed is closed without a question.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\n"
write "paris.def" "version3|1\nLieu|1\n"
write "paris.zem" "Louvre\n\x19\n\x1E 1\n"
write "gateaux.def" "version3|1\nNom|1\n"
write "gateaux.zem" "Tarte\n\x19\n\x1E 1\nBrioche\n\x19\n\x1E 2\n"
input cancel
start
key alt+c
type "Bernard"
key alt+k
answer cancel
menu mnuFermer
dump
# Closing the last base: no base is created, the file dialog is cancelled.
answer yes
answer no
file cancel
menu mnuFermer
checkbase "adresse.zem"
dump
file "paris.zem"
menu mnuOuvrir
key alt+c
type "Orsay"
key alt+k
answer no
menu mnuFermer
checkbase "paris.zem"
file "gateaux.zem"
menu mnuOuvrir
menu mnuTriAlpha
menu mnuFermer
checkbase "gateaux.zem"
file "paris.zem"
menu mnuOuvrir
key alt+c
type "Orsay"
key alt+k
answer cancel
menu mnuQuitter
dump
answer yes
menu mnuQuitter
