// The password and colour commands act from browsing only: opened over another dialog (a card
// being typed, a list of fields) they would hide it, and their return to the index would drop
// what it held.
#pragma once

#include "app/Captions.h"
#include "app/Controls.h"

namespace zemal {

// A dialog shows its own buttons: "O&K" to carry it out or "Annuler" to leave it.
inline bool dialogOpen(const Controls& c) {
    return c.cmdFiche.caption == caption::OK || c.cmdQuitter.caption == caption::Annuler ||
           c.txtDial.visible || c.liste.visible || c.listeRec.visible;
}

}  // namespace zemal
