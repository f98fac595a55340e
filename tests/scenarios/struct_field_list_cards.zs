# Fields added to a base that holds cards, one with a value of two lines and one in the trash:
# a field inserted before others reaches every card without a question (an empty line and a
# field end line for an alphanumérique field), a field added last asks first; renaming keeps
# the cards. Every card still reads each value under its own field.
write "adresse.def" "version3|2\nprénom|1\nnom|1\nâge|3\n"
write "adresse.zem" "Jean\nPaul\n\x19\nMartin\n\x19\n42\n\x1E 1\nAnne\n\x19\nDurand\n\x19\n30\n\x1E\x1D2\nLuc\n\x19\nBernard\n\x19\n7\n\x1E 3\n"
input cancel
start
menu mnuModifListeChamp
dump
select 1
answer no
click CmdDivers
select 1
input "ville"
key Enter
dump
checkbase current
select 4
answer no
click CmdDivers
select 2
input "actif"
answer no
key Enter
click CmdFiche
checkbase current
dump
key Enter
dump
key Escape
menu mnuMoDifNomChamp
select 2
input "Ville"
key Enter
input "commune"
key Enter
dump
menu mnuMoDifNomChamp
click CmdQuitter
dump
# A new base may take the field list of the base before it: no card, the same fields.
answer yes
menu mnuNouveau
dump
menu mnuModifListeChamp
dump
key Escape
