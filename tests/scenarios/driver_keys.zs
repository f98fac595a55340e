# Keys in the text area: arrows move the caret (Down on the last line stays), PageDown alone
# does not move it, Tab walks the controls, an access key clicks its button.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Durand Paul\n\x19\n\x1E 1\nDupont Jean\n\x19\n\x1E 2\n"
input cancel
start
key Down
key Down
key Down
dump
key shift+Tab
dump
focus txt
key alt+x
key alt+q
dump
