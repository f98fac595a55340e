# The program folder is a copy of a fixture whose configuration names a storage folder that
# does not exist; answering no ends the program during its start, before any event.
# fixture missing-storage-folder
answer no
start
dump
