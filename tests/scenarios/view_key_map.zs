# The key map on a 40-card base, as the Qt window must play it too: Page Up and Ctrl+Page Up in
# the index, Shift+Up and Shift+Down marking cards and Ctrl+Space unmarking one, the pop-up menu
# on Shift+F10 and on the application key, the caret keys of the text area, Shift+Up in a card,
# the same keys in key-help mode; then the dialog box of a new card: accented letters typed, word and line moves,
# the clipboard pasted with Ctrl+V and Shift+Insert.
clock "2026-12-05 10:00:00"
write "adresse.def" "version3|1\nNom|1\nAdresse|1\n"
write "adresse.zem" "Adam\n\x19\nrue 1\n\x1E 1\nBernard\n\x19\nrue 2\n\x1E 2\nBlanc\n\x19\nrue 3\n\x1E 3\nBoyer\n\x19\nrue 4\n\x1E 4\nCarre\n\x19\nrue 5\n\x1E 5\nChevalier\n\x19\nrue 6\n\x1E 6\nClement\n\x19\nrue 7\n\x1E 7\nDavid\n\x19\nrue 8\n\x1E 8\nDubois\n\x19\nrue 9\n\x1E 9\nDumas\n\x19\nrue 10\n\x1E 10\nDupont\n\x19\nrue 11\n\x1E 11\nDupuis\n\x19\nrue 12\n\x1E 12\nDurand\n\x19\nrue 13\n\x1E 13\nFaure\n\x19\nrue 14\n\x1E 14\nFontaine\n\x19\nrue 15\n\x1E 15\nFournier\n\x19\nrue 16\n\x1E 16\nGarnier\n\x19\nrue 17\n\x1E 17\nGauthier\n\x19\nrue 18\n\x1E 18\nGirard\n\x19\nrue 19\n\x1E 19\nGuerin\n\x19\nrue 20\n\x1E 20\nHenry\n\x19\nrue 21\n\x1E 21\nLambert\n\x19\nrue 22\n\x1E 22\nLaurent\n\x19\nrue 23\n\x1E 23\nLefevre\n\x19\nrue 24\n\x1E 24\nLeroy\n\x19\nrue 25\n\x1E 25\nMartin\n\x19\nrue 26\n\x1E 26\nMercier\n\x19\nrue 27\n\x1E 27\nMichel\n\x19\nrue 28\n\x1E 28\nMoreau\n\x19\nrue 29\n\x1E 29\nMorel\n\x19\nrue 30\n\x1E 30\nMuller\n\x19\nrue 31\n\x1E 31\nNoel\n\x19\nrue 32\n\x1E 32\nPerrin\n\x19\nrue 33\n\x1E 33\nPetit\n\x19\nrue 34\n\x1E 34\nPicard\n\x19\nrue 35\n\x1E 35\nRobert\n\x19\nrue 36\n\x1E 36\nRoux\n\x19\nrue 37\n\x1E 37\nSimon\n\x19\nrue 38\n\x1E 38\nThomas\n\x19\nrue 39\n\x1E 39\nVincent\n\x19\nrue 40\n\x1E 40\n"
input cancel
start
key PageDown
key PageUp
dump
key ctrl+PageDown
key ctrl+PageUp
dump
key Down
key shift+Down
key shift+Down
key shift+Up
dump
key ctrl+Space
dump
key shift+F10
menu mnucopierContexte
key Apps
dump
key End
key Left
key ctrl+Left
key Right
key ctrl+Right
key Home
dump
key Enter
key ctrl+Down
key shift+Up
dump
key Escape
menu mnuAideTouche
key ctrl+PageUp
dump
key shift+Down
dump
key PageDown
dump
menu mnuAideTouche
key alt+c
type "Éloïse"
key ctrl+Left
key Right
type "é"
key End
clipboard "-Marie"
key ctrl+v
key Home
clipboard "Mlle "
key shift+Insert
dump
key ctrl+Down
type "rue des Écoles"
key ctrl+Up
dump
