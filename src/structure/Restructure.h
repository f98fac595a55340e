// Reshaping the field list of a base that may hold cards: deleting a field (from the field-list
// editor), swapping two fields, merging fields, and choosing the index fields. The last three are
// chosen by ticking lines of ListeRec.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "store/CardPlan.h"
#include "store/FieldDef.h"

namespace zemal {

class Window;

class Restructure {
  public:
    explicit Restructure(Window& w) : w_(w) {}

    // Delete key in Liste while the field-list editor is open.
    void EffaceChamp();

    void EditerPermutation();
    void validationPermutationChamp();
    void EditerFusion();
    void TestFusionChamp(int line);
    void validationFusionChamp();
    void EditerChampsIndex();
    void validationCritereIndex();
    // Leaves any ListeRec choice without change.
    void QuitterListeChoix();

    // ListeRec shows one of the choices of this class.
    bool listeRecMode() const;
    // "O&K" on the choice shown.
    void confirm();
    // Events of ListeRec while one of these choices is shown.
    bool onListeRecChar(char ch);
    void onListeRecKeyUp(int keyCode);
    void onListeRecTick(int line, bool ticked);
    // Delete key in Liste: deletes the selected field while the field list itself is edited.
    void onListeDelete();

  private:
    // Opens ListeRec for a choice; false when the base has a single field (or a dialog is open).
    bool openChoice(bool& modeFlag, bool storeIndexFirst, const std::string& heading);
    std::vector<bool> tickedFields() const;
    void closeChoice();
    // Cards rewritten from the current layout into `newDef` by `plan`, then `newDef` becomes the
    // base's and the index follows. True when the shown index was carried over.
    bool reshape(BaseDefinition newDef, const CardPlan& plan);
    // The base shown again after its cards were rewritten (LitNomCopie).
    void showBaseAgain(bool indexKept);
    void storeDefinition();
    void announceSelected();

    Window& w_;
    // Merge choice.
    std::vector<int> champsFusionListes_;   // field shown on list line k + 1 at [k - 1]
    std::vector<int> champsFusionChoisis_;  // fields chosen, in the order chosen
    std::string listeFusionTexte_;          // chosen list lines minus 1, joined by ","
    std::string nomsFusion_;                // chosen names joined by "+"
    int typeFusion_ = 0;
};

// A field as ListeRec shows it: name, " type ", type name.
std::string fieldChoiceLine(const FieldDef& field);

}  // namespace zemal
