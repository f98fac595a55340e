# exit 1
# An error the program does not expect shows the error-exit message box and ends the run with
# status 1: here the working folder cannot be made because a file holds its name.
write "adresse.def" "version3|1\nNom|1\n"
write "adresse.zem" "Durand Paul\n\x19\n\x1E 1\n"
write "travail" "a file where the working folder should be"
answer ok
start
dump
