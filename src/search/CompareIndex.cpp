// The index difference of two open bases: the cards of the current base whose index line the
// other base lacks, shown marked in the view of the selected cards. The other way round is not
// looked at.
#include <string_view>
#include <unordered_set>

#include "app/BaseListOps.h"
#include "app/BusyPointer.h"
#include "app/IndexOps.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "search/Selection.h"
#include "view/Views.h"

namespace zemal {

void Selection::mnuCompareIndex() {
    Window::ProcScope scope(w_, "mnuCompareIndex");
    AppState& s = w_.state;
    Platform& p = w_.platform();
    if (s.openBaseCount < 2) {
        p.messageBox(
            "au moins 2 bases doivent \xEAtre affich\xE9"
            "es",
            MsgButtons::Ok, MsgAnswer::Ok);
        return;
    }
    // Reading the other base shows it for a while: not under a dialog of this one.
    if (w_.viewState.viewMode != 1 || s.flags.textShown || s.flags.trashViewActive ||
        s.flags.criteriaViewActive || w_.bases.dialogOpen()) {
        p.messageBox("mettez vous en index", MsgButtons::Ok, MsgAnswer::Ok);
        return;
    }
    int marked = 0;
    std::vector<IndexLine> kept;
    {
        BusyPointer busy(p);
        unmarkIndex();
        kept = s.index;
        w_.indexOps.EcritNomCopie();
        const int first = s.currentBaseSlot;
        s.currentBaseSlot = first == 1 ? 2 : 1;
        w_.modes.LitNomCopie();
        unmarkIndex();
        std::unordered_set<std::string_view> texts;
        texts.reserve(s.index.size());
        for (size_t i = 1; i < s.index.size(); ++i) texts.insert(s.index[i].text);
        for (size_t i = 1; i < kept.size(); ++i) {
            kept[i].selected = texts.count(kept[i].text) == 0;
            marked += kept[i].selected ? 1 : 0;
        }
        w_.indexOps.EcritNomCopie();
        s.currentBaseSlot = first;
        w_.modes.LitNomCopie();
    }
    if (marked == 0) {
        p.messageBox("bases identiques", MsgButtons::Ok, MsgAnswer::Ok);
        return;
    }
    s.index = std::move(kept);
    w_.view.BuildSelectedView();
}

}  // namespace zemal
