// The captions of the four command buttons. A click is dispatched on the caption shown, so every
// procedure that sets a caption and the dispatch that reads it use these same texts.
#pragma once

namespace zemal::caption {

// Browsing.
inline constexpr const char* Fiche = "Fiche";
inline constexpr const char* CreationFiche =
    "&Cr\xE9"
    "ation fiche";
inline constexpr const char* Quitter = "&Quitter";
inline constexpr const char* Annuler = "Annuler";
inline constexpr const char* Recuperation =
    "R\xE9"
    "cup\xE9"
    "ration";
inline constexpr const char* RetourModif = "Retour modif";
inline constexpr const char* RetourCreation =
    "Retour cr\xE9"
    "ation";

// Card view and result views.
inline constexpr const char* Index = "&Index";
inline constexpr const char* Selection =
    "S\xE9"
    "lection";
inline constexpr const char* ModifFiche = "&Modif Fiche";
inline constexpr const char* Critere = "Cri&t\xE8re";
inline constexpr const char* Remplace = "Remplace";
inline constexpr const char* RetourPrimaire = "Retour primaire";

// Dialogs.
inline constexpr const char* OK = "O&K";
inline constexpr const char* AjoutChamp = "Ajout champ";
// Copy of the marked cards, while the target base is chosen.
inline constexpr const char* Copie = "&Copie";
// Card entry: "Champ &suivant" is followed by the name of the field it leads to.
inline constexpr const char* ChampSuivant = "Champ &suivant";
inline constexpr const char* ChampPrecedent =
    "Champ &pr\xE9"
    "c\xE9"
    "dent";

}  // namespace zemal::caption
