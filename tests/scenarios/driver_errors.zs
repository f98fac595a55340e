# Statements that cannot be carried out are reported with their line and the run goes on.
dump
key Down
frobnicate 1 2
start
start
click CmdSecondaire
click CmdInconnu
focus Liste
focus NoSuchControl
select 0
tick 1
caret 9
check CheckChampsVides on
click CmdSeparateur
dump
