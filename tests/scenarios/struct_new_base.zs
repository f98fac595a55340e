# A base made from nothing: "yes" to the creation question opens the list of field types; each
# field is typed in, the title line inserts first, a name already used (in any case) is refused,
# and O&K keeps the list. Leaving an empty list instead gives the base the field nom.
input cancel
answer yes
start
dump
select 1
input "nom"
key Enter
dump
answer no
click CmdDivers
select 5
input "naissance"
answer no
key Enter
select 0
answer no
click CmdDivers
select 2
input "NOM"
key Enter
select 0
answer no
click CmdDivers
select 2
input "actif"
click CmdFiche
dump
click CmdFiche
dump
checkbase current
# The new base asks to be saved at quit: its list was made here.
answer no
menu mnuQuitter
