# The keys of the index view, on 34 cards (35 view lines): the first Up scrolls from the top
# line the index opened on, then one line at a time near the top; Down marks the bottom edge
# then pages; Page Down past the end shows the last line alone; Page Up goes back a page;
# Ctrl+Page Up and Ctrl+Page Down go to the top and the bottom and announce; letters typed find
# the first line that begins with them, "introuvable" starts again; Backspace drops a letter;
# in initial mode a letter goes to the next line with that initial, wrapping around.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Durand\n\x19\n\x1E 1\nChevalier\n\x19\n\x1E 2\nDupont\n\x19\n\x1E 3\nBlanc\n\x19\n\x1E 4\nMartin\n\x19\n\x1E 5\nRichard\n\x19\n\x1E 6\nClement\n\x19\n\x1E 7\nMichel\n\x19\n\x1E 8\nLaurent\n\x19\n\x1E 9\nGauthier\n\x19\n\x1E 10\nFournier\n\x19\n\x1E 11\nBoyer\n\x19\n\x1E 12\nMercier\n\x19\n\x1E 13\nFontaine\n\x19\n\x1E 14\nDupuis\n\x19\n\x1E 15\nFaure\n\x19\n\x1E 16\nMoreau\n\x19\n\x1E 17\nLefebvre\n\x19\n\x1E 18\nDavid\n\x19\n\x1E 19\nDubois\n\x19\n\x1E 20\nGirard\n\x19\n\x1E 21\nRobert\n\x19\n\x1E 22\nMorel\n\x19\n\x1E 23\nBernard\n\x19\n\x1E 24\nPetit\n\x19\n\x1E 25\nBonnet\n\x19\n\x1E 26\nGuerin\n\x19\n\x1E 27\nLambert\n\x19\n\x1E 28\nRoux\n\x19\n\x1E 29\nHenry\n\x19\n\x1E 30\nMuller\n\x19\n\x1E 31\nLeroy\n\x19\n\x1E 32\nDumas\n\x19\n\x1E 33\nGarnier\n\x19\n\x1E 34\n"
input cancel
start
dump
key Up
dump
key Up
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
dump
key Down
dump
key PageDown
dump
key PageUp
dump
key ctrl+PageUp
dump
key ctrl+PageDown
dump
type "dup"
dump
type "u"
key Backspace
dump
type "x"
dump
key Backspace
menu mnuPositionIndex
type "m"
dump
type "m"
type "m"
type "m"
type "m"
dump
type "z"
dump
