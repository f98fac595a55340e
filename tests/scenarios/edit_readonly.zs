# Read-only mode (option L): the creation button is not offered, the editing menu is hidden and
# the access key of the creation button does nothing.
input cancel
answer no
file cancel
start "/L"
dump
menu mnuCreationFiche
key alt+c
dump
