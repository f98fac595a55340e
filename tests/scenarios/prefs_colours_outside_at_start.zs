# A stored colour outside 0..15 leaves the platform's own colour; the other one is applied.
# fixture prefs-colours-outside
input cancel
answer no
file cancel
start
dump screen
