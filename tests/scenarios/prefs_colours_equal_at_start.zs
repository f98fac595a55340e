# A configuration whose text and background colours are equal starts with green text on light
# yellow; the stored screen font is applied.
# fixture prefs-colours-equal
input cancel
answer no
file cancel
start
dump screen
