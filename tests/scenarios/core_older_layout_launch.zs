# The first base of the launch has a definition of the older layout. "no" to the conversion
# leaves it closed and a new untitled base takes its place: the list of field types opens at
# once, and the refused base heads the recently used bases.
# fixture older-layout
input cancel
answer no
answer yes
start
dump
select 1
input "titre"
key Enter
click CmdFiche
dump
dump menus
