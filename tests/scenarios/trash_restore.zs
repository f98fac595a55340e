# The trash menu of a base with a previous save: Escape leaves the panel, and the previous save
# replaces the working copy after the question. (The panel shows the backup's date: not dumped.)
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\n"
write "adresse.bak" "Ancien Nom\n\x19\n\x1E 1\n"
write "adresse.def.bak" "version3|1\nNom ancien|1\n"
input cancel
start
menu mnuCorbeille
key Escape
dump
menu mnuCorbeille
option OptionBase
answer no
key Enter
dump
menu mnuCorbeille
key Tab
key Space
answer yes
click CmdFiche
dump
checkbase current
key Enter
dump
