# exit 2
# A line that cannot be parsed stops the script before anything runs: nothing is written,
# the program never starts, and the transcript names the line.
write "adresse.zem" "never written"
start
dump
type "an unterminated string
dump
