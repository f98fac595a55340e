# The close box ends the program: exit, status 0, and the answer queued for a question that
# never came is counted.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Durand Paul\n\x19\n\x1E 1\n"
input cancel
answer yes
start
close
dump
