# The dump of the window after start-up, after caret moves and in the card view.
clock "2026-12-05 10:00:00"
write "adresse.def" "version3|1\nNom|1\nVille|1\n"
write "adresse.zem" "Durand Paul\n\x19\nLyon\n\x19\n\x1E 1\nDupont Jean\n\x19\nParis\n\x19\n\x1E 2\nMartin Luc\n\x19\nNice\n\x19\n\x1E 3\n"
input cancel
start
dump
caret 3 4
dump
key Up
key End
dump
key Enter
dump
