# Escape in the trash view redraws it with its own heading, not the base's card count.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\nDupont Jean\n\x19\n\x1E 3\n"
input cancel
start
answer yes
key Delete
menu mnuCorbeille
key Escape
dump
click CmdQuitter
dump
