# Cards deleted for good: an empty trash, Delete in the trash view after its own question, and
# Shift+Delete in the index after the warning about a base that may link to this one.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\nDurand Paul\n\x19\n\x1E 2\nDupont Jean\n\x19\n\x1E 3\n"
input cancel
start
menu mnuCorbeille
key Down
answer yes
key Delete
menu mnuCorbeille
key Down
answer no
key Delete
answer yes
key Delete
dump
checkbase current
write "clients.def" "version3|1\nnom|1\nville|1|ADRESSE.ZEM|NOM\n"
answer no
key shift+Delete
answer yes
answer yes
key shift+Delete
dump
checkbase current
