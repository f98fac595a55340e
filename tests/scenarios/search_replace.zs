# Replacing a by aa in banana gives baanaanaa and stops; only the cards shown change (here the
# selected view); a replacement refused by the field type is asked again with the refused text;
# a card opened from the changed cards leads back to them with "Remplace".
write "adresse.def" "version3|1\nNom|1\nFruit|1\nPoids|3\n"
write "adresse.zem" "Chloe\n\x19\nbanana\n\x19\n10\n\x1E 3\nAnne\n\x19\nbanana\nmango\n\x19\n20\n\x1E 1\nBruno\n\x19\nbanana\n\x19\n30\n\x1E 2\n"
input cancel
start
menu MnuSelection
key Down
key Down
menu MnuSelection
menu MnuAfficheSelection
menu mnuRemplacerChaine
dump
select 2
input "a"
input "aa"
click CmdFiche
dump
checkbase current
key Down
click CmdFiche
dump
click CmdQuitter
dump
click CmdDivers
menu mnuRemplacerChaine
select 3
input "10"
input "dix"
input "15"
click CmdFiche
dump
checkbase current
menu mnuRemplacerChaine
click CmdQuitter
dump
