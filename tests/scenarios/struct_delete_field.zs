# Deleting fields in the field-list editor: a field with others after it leaves the cards at
# once (the question that would keep it in the cards is not asked), the last field may stay in
# the cards; the index key becomes field 1; a base keeps at least one field, and a one-field
# base opens no choice list.
clock "2026-12-05 10:07:00"
write "adresse.def" "version3|2\nprénom|1\nnom|1\nâge|3\n"
write "adresse.zem" "Jean\nPaul\n\x19\nDupont\n\x19\n42\n\x1E 1\nLuc\n\x19\nMartin\n\x19\n30\n\x1E\x1D2\n"
input cancel
start
menu mnuModifListeChamp
select 1
answer yes
key Delete
dump
select 2
answer yes
answer no
key Delete
dump
key Delete
dump
key Escape
dump
checkbase current
click CmdFiche
dump
click CmdFiche
menu mnuCorbeille
key Down
click CmdFiche
dump
click CmdFiche
click CmdQuitter
menu mnuPermutationChamp
dump
