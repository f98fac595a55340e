# Dialogs take the queued answers of their kind in order, their default when none is left
# (marked unanswered); an answer that is not a button of its box is reported; answers left at
# the end are counted.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Durand Paul\n\x19\n\x1E 1\n"
input cancel
start
input "16"
input "3"
answer yes
menu mnuDeuxFichiers
menu mnuDeuxFichiers
menu mnuDeuxFichiers
dump menus
clipboard "not an answer"
file "bases/x.zem"
font cancel
