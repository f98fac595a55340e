# While a card is being entered, the commands that would show another base are refused: open,
# recent base, close and new base with a beep, previous and next silently. The entry box stays
# with its own base. Once the entry ends they work again.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\n"
write "paris.def" "version3|1\nLieu|1\n"
write "paris.zem" "Louvre\n\x19\n\x1E 1\n"
input cancel
start
file "paris.zem"
menu mnuOuvrir
menu mnuFichierPrecedent
key alt+c
type "Bernard"
menu mnuOuvrir
menu mnuOuvrirSousMenu 3
menu mnuFermer
menu mnuNouveau
menu mnuFichierSuivant
menu mnuFichierPrecedent
dump
key Escape
dump
menu mnuFichierSuivant
dump
