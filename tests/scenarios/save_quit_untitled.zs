# A changed new base at quit: answering yes opens the save-as dialog; cancelling it stops the
# quit, so the new cards are not lost with the working folder. Closing it with yes saves it
# under the chosen name (sanstitre refused), its files in step.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Martin Luc\n\x19\n\x1E 1\n"
input cancel
start
# The new base takes the field list of adresse.
answer yes
menu mnuNouveau
key alt+c
type "Brouillon"
key alt+k
answer yes
file cancel
menu mnuQuitter
dump
checkbase current
answer yes
file "sanstitre.zem"
file "brouillon.zem"
menu mnuFermer
dump
checkbase "brouillon.zem"
menu mnuQuitter
