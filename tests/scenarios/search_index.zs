# String search on the index: an equal line further down is preferred to an earlier line that
# only holds the string; no wrap-around; the heading is never found; "dupont" finds DUPONT and
# dupontel. Then on the cards, where "eleve" does not find élève but "ÉLÈVE" does.
write "adresse.def" "version3|1\nNom|1\nVille|1\n"
write "adresse.zem" "Aline DUPONT\n\x19\nLyon\n\x19\n\x1E 1\nBob\n\x19\nélève\n\x19\n\x1E 2\nDupont\n\x19\nParis\n\x19\n\x1E 3\nZoe dupontel\n\x19\nLille\n\x19\n\x1E 4\n"
input cancel
start
input "dupont"
menu mnuRechercheEntreeavant
dump
menu mnuRechercheSuivante
dump
menu mnuRechercheSuivante
dump
menu mnuRecherchePrecedente
dump
menu mnuRecherchePrecedente
dump
menu mnuRecherchePrecedente
dump
input "fiches"
menu mnuRechercheEntreeArriere
dump
click CmdFiche
input "eleve"
menu mnuRechercheEntreeavant
dump
input "ÉLÈVE"
menu mnuRechercheEntreeavant
dump
input "li"
menu mnuRechercheEntreeavant
dump
menu mnuRechercheSuivante
dump
input "nom: a"
menu mnuRechercheEntreeArriere
dump
