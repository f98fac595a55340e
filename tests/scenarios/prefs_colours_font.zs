# The colour choice in Liste: its two lists, the title line that chooses nothing, Enter and
# "O&K", Escape and "Annuler" changing nothing, equal colours refused; the font choice: its two
# questions, the dialog preset to the current font, a cancel changing nothing. The other menus
# wait while the list is shown; the colour and password commands wait during a card entry.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\n"
input cancel
start
dump screen
menu mnuCouleurEcran
dump
key Enter
select 3
key Enter
dump
key Enter
select 15
click CmdFiche
dump
dump screen
menu mnuCouleurEcran
select 1
key Enter
key Escape
dump
menu mnuCouleurEcran
click CmdQuitter
dump screen
menu mnuCouleurEcran
select 16
key Enter
select 16
key Enter
dump
dump screen
menu mnuCouleurEcran
select 1
click CmdFiche
select 16
click CmdFiche
dump screen
answer ok
answer no
menu mnuPoliceEcran
dump screen
answer ok
answer yes
font cancel
menu mnuPoliceEcran
dump screen
answer ok
answer yes
font "DejaVu Sans Mono" 16
menu mnuPoliceEcran
dump screen
answer ok
menu mnuPoliceEcran
menu mnuCouleurEcran
menu mnuCreationFiche
dump
key Escape
menu mnuCreationFiche
menu mnuCouleurEcran
menu mnuCreationPasse
dump
click CmdQuitter
menu mnuQuitter
