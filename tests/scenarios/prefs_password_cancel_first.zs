# Escape at the password question of the base opened first at start-up: a new untitled base
# takes its place.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "\x1C\x1F68\x1F71\x1F70\nMartin Luc\n\x19\n\x1E 1\n"
input cancel
start
key Escape
dump
dump menus
