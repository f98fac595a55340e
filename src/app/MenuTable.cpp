/*
 * Holds the fixed table of menus and items, and the lookups over it. menuTable builds the table
 * once and hands out the same vector on every call. findMenu searches it by control name and array
 * index. changedMenu keeps a mutable MenuItem per name and index in the window's controls. That
 * item is created on first use with its caption copied from the table, so later changes made
 * through it are kept. Window::menu runs a command only when findMenu finds its name and index
 * here. Lifecycle and the option commands rewrite captions and check marks through changedMenu.
 */
#include "app/MenuTable.h"

namespace zemal {

// The captions that the program rewrites (the options, the recently used bases, the base
// comparison) are given here as they read before start-up sets them.
const std::vector<MenuEntry>& menuTable() {
    // A function-local static is built on the first call; C++ makes that initialisation
    // thread-safe. Entries are in display order. A level 0 entry opens a menu and the level 1
    // entries after it are its items. Separators have an empty name. mnuOuvrirSousMenu appears
    // fifteen times with indexes 1 to 15, one entry per element of a control array. Every shortcut
    // in this table is empty. Some captions are split into adjacent literals after a hex escape. A
    // hex escape swallows every hex digit that follows, so "pr\xE9" "c\xE9" "dent" must stay
    // split; written as one literal, the c, d and e would join the escapes. An escape followed by
    // a non-hex letter, as in "\xE8tes", needs no split.
    static const std::vector<MenuEntry> table = {
        {"mnuFichier", 0, "&Fichier", 0, ""},
        {"mnuNouveau", 0, "&Nouvelle base", 1, ""},
        {"mnuOuvrir", 0, "&Ouvrir une base", 1, ""},
        {"mnuEnregistrer", 0, "Enregistrer", 1, ""},
        {"mnuEnregistrerSous", 0, "&Enregistrer sous... Controle Maj S", 1, ""},
        {"mnuFermer", 0, "Fermer une base", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuFichierPrecedent", 0,
         "Fichier pr\xE9"
         "c\xE9"
         "dent",
         1, ""},
        {"mnuFichierSuivant", 0, "Fichier suivant", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuRenommerBase", 0, "Renommer une base", 1, ""},
        {"mnuEffacerBase", 0, "Effacer compl\xE8tement une base", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuImprimer", 0,
         "Imprimer les fiches affich\xE9"
         "es sur imprimante texte",
         1, ""},
        {"mnuImprimerEnveloppe", 0, "Imprimer enveloppe/\xE9tiquette", 1, ""},
        {"mnuVisuEnveloppe", 0, "visualiser l'impression sur enveloppe/\xE9tiquette", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuEnregistrerUnite", 0, "Enregistrer les bases sur une autre unit\xE9", 1, ""},
        {"mnuReprendreUnite", 0, "Reprendre les bases d'une autre unit\xE9", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuEffaceListeFichier", 0, "Effacement de la liste des bases sur Alt-F", 1, ""},
        {"mnuOuvrirSousMenu", 1, "1", 1, ""},
        {"mnuOuvrirSousMenu", 2, "2", 1, ""},
        {"mnuOuvrirSousMenu", 3, "3", 1, ""},
        {"mnuOuvrirSousMenu", 4, "4", 1, ""},
        {"mnuOuvrirSousMenu", 5, "5", 1, ""},
        {"mnuOuvrirSousMenu", 6, "6", 1, ""},
        {"mnuOuvrirSousMenu", 7, "7", 1, ""},
        {"mnuOuvrirSousMenu", 8, "8", 1, ""},
        {"mnuOuvrirSousMenu", 9, "9", 1, ""},
        {"mnuOuvrirSousMenu", 10, "10", 1, ""},
        {"mnuOuvrirSousMenu", 11, "11", 1, ""},
        {"mnuOuvrirSousMenu", 12, "12", 1, ""},
        {"mnuOuvrirSousMenu", 13, "13", 1, ""},
        {"mnuOuvrirSousMenu", 14, "14", 1, ""},
        {"mnuOuvrirSousMenu", 15, "15", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuQuitter", 0, "&Quitter", 1, ""},
        {"mnuEdition", 0, "&Edition", 0, ""},
        {"mnuCreationFiche", 0,
         "Cr\xE9"
         "ation d'une fiche : alt C",
         1, ""},
        {"mnuModifFiche", 0, "Modification d'une fiche: Alt-M", 1, ""},
        {"mnuValidationFiche", 0, "Validation de la fiche", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuChampPrecedent", 0,
         "Champ pr\xE9"
         "c\xE9"
         "dent: Ctrl fl\xEA"
         "che haut",
         1, ""},
        {"mnuChampSuivant", 0,
         "Champ suivant: Tab, Ctrl fl\xEA"
         "che bas",
         1, ""},
        {"mnuEffaceMot", 0, "Suppression du mot sous le curseur", 1, ""},
        {"mnuEffaceMotGauche", 0, "Suppression des lettres \xE0 gauche : Ctrl BackSpace", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuEffaceFiche", 0, "Mise d'une fiche \xE0 la corbeille: SUPPR", 1, ""},
        {"mnuEffaceFicheDefinitif", 0,
         "suppression d\xE9"
         "finitive d'une fiche: Maj Suppr",
         1, ""},
        {"mnuCorbeille", 0, "Corbeille", 1, ""},
        {"mnuRecherche", 0, "&Recherche", 0, ""},
        {"mnuRechercheEntreeavant", 0, "Recherche en avant depuis le curseur", 1, ""},
        {"mnuRechercheEntreeArriere", 0, "Recherche en arri\xE8re depuis le curseur", 1, ""},
        {"mnuRechercheSuivante", 0, "Recherche suivante", 1, ""},
        {"mnuRecherchePrecedente", 0,
         "Recherche pr\xE9"
         "c\xE9"
         "dente",
         1, ""},
        {"mnuRemplacerChaine", 0, "Remplacer une chaine dans un champ a partir du curseur", 1, ""},
        {"", 0, "", 1, ""},
        {"MnuCritereRecherche", 0, "Recherche sur plusieurs champs", 1, ""},
        {"MnuInformation", 0, "informations sur les champs", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuPremiereFiche", 0,
         "Premi\xE8re fiche : Ctrl Page pr\xE9"
         "c\xE9"
         "dente",
         1, ""},
        {"mnuDerniereFiche", 0, "Derni\xE8re fiche : Ctrl Page suivante", 1, ""},
        {"mnuFichePrecedente", 0,
         "Fiche pr\xE9"
         "c\xE9"
         "dente sur premier champ: Maj Fleche haut",
         1, ""},
        {"mnuFichePrecedenteMemeChamp", 0,
         "Fiche pr\xE9"
         "c\xE9"
         "dente sur m\xEAme champ: Ctrl Fleche haut",
         1, ""},
        {"mnuFicheSuivanteMemeChamp", 0, "Fiche suivante sur m\xEAme champ: Ctrl Fleche bas", 1,
         ""},
        {"MnuNomChamp", 0, "Fiche avec ou sans le nom des champs", 1, ""},
        {"mnuSelections", 0, "&S\xE9lection", 0, ""},
        {"MnuSelection", 0,
         "s\xE9lection d'une fiche : Maj Fl\xEA"
         "che",
         1, ""},
        {"MnuDeSelection", 0, "d\xE9s\xE9lection d'une fiche : Ctrl-Espace", 1, ""},
        {"MnuSelectionChamp", 0, "s\xE9lection/d\xE9selection d'un champ : espace", 1, ""},
        {"MnuCopieSelectionChamp", 0,
         "copie des champs s\xE9l\xE9"
         "ctionn\xE9s dans le presse papier",
         1, ""},
        {"", 0, "", 1, ""},
        {"MnuSelectionTout", 0, "s\xE9lection de tout l'affichage", 1, ""},
        {"MnuDeSelectionTout", 0, "d\xE9s\xE9lection de tout l'affichage", 1, ""},
        {"", 0, "", 1, ""},
        {"MnuAfficheSelection", 0,
         "Liste des fiches s\xE9lectionn\xE9"
         "es",
         1, ""},
        {"MnuCopieSelection", 0,
         "copie des fiches s\xE9lectionn\xE9"
         "es",
         1, ""},
        {"MnuEffaceSelection", 0,
         "effacement des fiches s\xE9lectionn\xE9"
         "es",
         1, ""},
        {"mnuOutils", 0, "&Outils", 0, ""},
        {"mnuCompareIndex", 0, "Diff\xE9rence entre les index de 2 bases", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuModifListeChamp", 0, "Modification de la liste des champs", 1, ""},
        {"mnuMoDifNomChamp", 0, "Modification du nom des champs", 1, ""},
        {"mnuPermutationChamp", 0, "Permutation de deux champs", 1, ""},
        {"mnuFusionChamp", 0, "Fusion de champs", 1, ""},
        {"MnuCritereIndex", 0, "Choix des champs de l'index", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuImporterTxt", 0, "Importer un fichier texte avec 1 champ", 1, ""},
        {"mnuImporterTxtChamp", 0, "Importer un fichier texte avec un champ par ligne", 1, ""},
        {"mnuImporterTxtSeparateur", 0, "Importer un fichier texte avec le s\xE9parateur ,", 1, ""},
        {"mnuImporterDbase", 0, "Importer un fichier DBASE *.dbf", 1, ""},
        {"mnuConversionAsciiWindows", 0, "Ascii Dos vers iso windows", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuExporterTxt", 0,
         "Exporter les fiches affich\xE9"
         "es sur fichier texte",
         1, ""},
        {"mnuExporterDbtIntegral", 0,
         "Exporter en fichier les fiches affich\xE9"
         "es pour Duxbury int\xE9gral",
         1, ""},
        {"mnuExporterDbtAbrege", 0,
         "Exporter en fichier les fiches affich\xE9"
         "es pour Duxbury abr\xE9g\xE9",
         1, ""},
        {"mnuOptions", 0, "O&ptions", 0, ""},
        {"mnuDossierStockage", 0, "Dossier de stockage des bases par defaut", 1, ""},
        {"mnuDeuxFichiers", 0, "Nombre de fichier \xE0 ouvrir au lancement", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuPoliceEcran", 0,
         "Choix de la police de l'\xE9"
         "cran",
         1, ""},
        {"mnuCouleurEcran", 0,
         "Choix de la couleur de l'\xE9"
         "cran",
         1, ""},
        {"mnuLectureVocale", 0, "Lecture vocale des messages : sans", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuParametreImprimer", 0, "Choix de l'imprimante", 1, ""},
        {"mnuPoliceImprimante", 0, "Choix de la police de l'imprimante", 1, ""},
        {"MnuParametreEnveloppe", 0, "Fichier Param\xE8tres impression enveloppe/\xE9tiquette", 1,
         ""},
        {"MnuEnteteEnveloppe", 0, "Fichier en-t\xEAte impression enveloppe", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuParametreExporterTxt", 0, "Param\xE8tres exportation en fichier *.txt...", 1, ""},
        {"mnuParametreExporterDuxBury", 0,
         "Param\xE8tres exportation en fichier *.asc pourDuxbury...", 1, ""},
        {"mnuDivers", 0, "&Divers", 0, ""},
        {"mnuTriAlpha", 0, "Avec ou sans tri alphanum\xE9rique : avec", 1, ""},
        {"mnuNomDuJour", 0, "Nom du jour sur les dates", 1, ""},
        {"mnuPositionIndex", 0, "Position sur l'index par lettre succesive/initiale", 1, ""},
        {"mnuReIndexation", 0, "r\xE9indexation des fiches", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuCreationPasse", 0,
         "Cr\xE9"
         "ation d'un mot de passe",
         1, ""},
        {"mnuModifPasse", 0, "Modification du mot de passe", 1, ""},
        {"mnuSuppressionPasse", 0, "Suppression du mot de passe", 1, ""},
        {"", 0, "", 1, ""},
        {"mnuInternet", 0, "Appel Outlook express ou internet explorer", 1, ""},
        {"mnuAide", 0, "&Aide", 0, ""},
        {"mnuAideTouche", 0, "&Aide m\xE9moire des touches", 1, ""},
        {"mnuAideTxt", 0, "&Guide", 1, ""},
        {"mnuAPropos", 0, "A propos", 1, ""},
        {"Popup", 0, "Menu contextuel", 0, ""},
        {"mnucopierContexte", 0, "Copie ligne dans presse-papier", 1, ""},
        {"mnucollerContexte", 0, "Coller dans le champ", 1, ""},
        {"mnuviderContexte", 0, "Vider le presse-papier", 1, ""},

    };
    // The vector is never changed after it is built. Pointers into it, such as those findMenu
    // returns, therefore stay valid for the whole run.
    return table;
}

// A linear scan that returns the first entry whose name and index both match, or nullptr when none
// does. The index defaults to 0, so the items of the control array need their own index. For
// example, findMenu("mnuOuvrirSousMenu") returns nullptr, because those entries carry 1 to 15,
// while index 3 finds the item captioned "3". Menus of the bar, such as "Popup", are found like
// items.
const MenuEntry* findMenu(const std::string& name, int index) {
    for (const MenuEntry& e : menuTable()) {
        // The empty-name test keeps separators from ever matching, so findMenu("") returns nullptr
        // instead of the first separator.
        if (!e.name.empty() && e.name == name && e.index == index) return &e;
    }
    return nullptr;
}

// try_emplace inserts a default MenuItem only when the key is absent. An existing item is returned
// untouched, with its checked, visible and caption changes intact.
MenuItem& changedMenu(Controls& controls, const std::string& name, int index) {
    auto [it, inserted] = controls.menus.try_emplace(MenuKey{name, index});
    if (inserted) {
        // The caption is seeded from the table only at insertion. A name missing from the table
        // still gets an item, with a default caption.
        if (const MenuEntry* e = findMenu(name, index)) it->second.caption = e->caption;
    }
    return it->second;
}

}  // namespace zemal
