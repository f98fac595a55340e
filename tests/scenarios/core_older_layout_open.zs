# A base of the older layout chosen in the file dialog. "no" to the conversion gives a new
# untitled base in the new slot (here with the fields of the base before it); with the untitled
# base already open none is made; "yes" is told that the conversion cannot be done.
# fixture older-layout
write "ville.def" "version3|1\nville|1\ncode|3\n"
write "ville.zem" "Lyon\n\x19\n69000\n\x1E 1\n"
input cancel
# At launch: the conversion refused, no new base, the file dialog opens ville instead.
answer no
answer no
file "ville.zem"
start
dump
file "adresse.zem"
answer no
answer yes
menu mnuOuvrir
dump
file "adresse.zem"
answer no
menu mnuOuvrir
file "adresse.zem"
answer yes
menu mnuOuvrir
dump
dump menus
