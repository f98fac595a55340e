// While the field-list editor or a choice of fields in ListeRec is shown, the commands that would
// open another dialog or change the base wait: they would draw the index over the list, or change
// the fields that the list shows. Escape always leaves the list.
#pragma once

#include <string_view>

namespace zemal {

class Window;

// The field-list editor (field list, type choice, renaming) or a choice of fields in ListeRec
// (index fields, swap, merge) is shown.
bool fieldListShown(Window& w);

// True when the menu command must not run now; the message line then says how to go on.
bool refusedUnderFieldList(Window& w, std::string_view menuName);

// Escape on a command button leaves the list as Escape in the list does; true when it did.
bool leaveFieldListByEscape(Window& w);

}  // namespace zemal
