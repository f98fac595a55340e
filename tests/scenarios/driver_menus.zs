# dump menus lists the changed items in menu order; a menu command changes them; an unknown
# menu and an unavailable one are reported and the run goes on.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Durand Paul\n\x19\n\x1E 1\n"
input cancel
start
dump menus
menu mnuTriAlpha
menu mnuNomDuJour
dump menus
menu mnuPasDeTelMenu
menu mnuOuvrirSousMenu 1
menu mnuOuvrirSousMenu 9
menu mnucollerContexte
rightclick
menu mnucollerContexte
