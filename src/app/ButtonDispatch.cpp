// The four command buttons act on the caption they show. Each subsystem adds the rules of its own
// captions and dialogs to the command table (app/Subsystems.cpp); the rules of a button are tried
// in the order of their ranks.
#include "app/CommandTable.h"
#include "app/Modes.h"
#include "app/Window.h"

namespace zemal {

void Modes::clickCmdFiche() {
    commandTable().click(w_, Ctl::CmdFiche);
}

void Modes::clickCmdDivers() {
    commandTable().click(w_, Ctl::CmdDivers);
}

void Modes::clickCmdSecondaire() {
    commandTable().click(w_, Ctl::CmdSecondaire);
}

void Modes::clickCmdQuitter() {
    commandTable().click(w_, Ctl::CmdQuitter);
}

}  // namespace zemal
