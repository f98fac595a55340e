# Marked fields of the card shown: Space marks and unmarks the field of the caret line (every
# line of a two-line value), the marked values go to the clipboard one per line, and a single
# character copied alone keeps its line end.
write "adresse.def" "version3|1\nnom|1\nville|1\nage|3\ncode|1\n"
write "adresse.zem" "Dupont\n\x19\nParis\nnord\n\x19\n42\n7\n\x19\n\x1E 1\n"
input cancel
start
key Enter
key Space
dump
key Down
key Down
key Space
key Down
key Space
dump
menu MnuCopieSelectionChamp
key Space
key Up
key Space
menu MnuCopieSelectionChamp
key Up
key Up
key Space
key Down
key Down
key Down
key Space
menu MnuCopieSelectionChamp
menu MnuSelectionTout
dump
menu MnuCopieSelectionChamp
menu MnuDeSelectionTout
dump
