#include "search/StringSearch.h"

#include <algorithm>
#include <optional>

#include "app/KeyHelp.h"
#include "app/Window.h"
#include "core/Parallel.h"
#include "core/Text.h"
#include "search/StringSearchNeedle.h"
#include "view/Views.h"

namespace zemal {

namespace {

constexpr const char* kNotFound = "introuvable";
constexpr int kPrefetchAhead = 48;

}  // namespace

void StringSearch::mnuRechercheEntreeavant() {
    if (w_.keyHelp.announce("dialogue recherche en avant depuis le curseur")) return;
    if (textAreaShown() && DemanderChaineRecherche(true)) search(true);
}

void StringSearch::mnuRechercheEntreeArriere() {
    if (w_.keyHelp.announce("dialogue recherche en arri\xE8re depuis le curseur")) return;
    if (textAreaShown() && DemanderChaineRecherche(false)) search(false);
}

void StringSearch::mnuRechercheSuivante() {
    if (w_.keyHelp.announce("Recherche suivante")) return;
    if (textAreaShown()) search(true);
}

void StringSearch::mnuRecherchePrecedente() {
    if (w_.keyHelp.announce("Recherche pr\xE9"
                            "c\xE9"
                            "dente"))
        return;
    if (textAreaShown()) search(false);
}

// Not while a dialog holds the place of the text area: there is no line to start from.
bool StringSearch::textAreaShown() {
    if (w_.controls().txt.visible) return true;
    w_.platform().beep();
    return false;
}

bool StringSearch::DemanderChaineRecherche(bool forward) {
    Window::ProcScope scope(w_, "DemanderChaineRecherche");
    const char* prompt = "Recherche sur l'index";
    if (w_.viewState.viewMode == 2)
        prompt = forward ? "recherche en avant d'une chaine sur tous les champs"
                         : "recherche en arri\xE8re d'une chaine sur tous les champs";
    const std::optional<std::string> answer = w_.platform().inputBox(prompt, searchString_);
    if (!answer || answer->empty()) return false;
    searchString_ = upper(*answer);
    return true;
}

void StringSearch::search(bool forward) {
    if (w_.viewState.viewMode == 2) {
        if (forward)
            RechercheAvantChamps();
        else
            RechercheArriereChamps();
    } else if (forward) {
        RechercheAvantIndex();
    } else {
        RechercheArriereIndex();
    }
}

void StringSearch::RechercheAvantIndex() {
    Window::ProcScope scope(w_, "RechercheAvantIndex");
    searchIndex(1);
}

void StringSearch::RechercheArriereIndex() {
    Window::ProcScope scope(w_, "RechercheArriereIndex");
    searchIndex(-1);
}

// Line 1 is the heading of the view: never examined.
void StringSearch::searchIndex(int step) {
    const int cursor = w_.view.caretViewLine();
    const int last = w_.viewState.viewLineCount();
    const StringSearchNeedle needle(searchString_);
    const int found = step > 0 ? findListLine(needle, std::max(cursor + 1, 2), last, 1)
                               : findListLine(needle, std::min(cursor - 1, last), 2, -1);
    if (found == 0)
        w_.ShowMessage(kNotFound);
    else
        showListLine(found);
}

// The first line equal to the string is taken at once; failing one, the first line met that
// holds it. A long search runs in two halves at once: an equal line of the first half wins, then
// one of the second half, then the first holding line of either half in that order.
int StringSearch::findListLine(const StringSearchNeedle& needle, int from, int to, int step) const {
    const int count = (to - from) * step + 1;
    if (count <= 0) return 0;
    if (partsForCards(static_cast<std::size_t>(count)) == 1) {
        ListMatch m = scanListLines(needle, from, to + step, step, nullptr);
        return m.equal != 0 ? m.equal : m.holding;
    }
    const int mid = from + step * (count / 2);
    std::atomic<bool> firstHalfEqual{false};
    ListMatch first;
    ListMatch second;
    runInParallel({[&] {
                       first = scanListLines(needle, from, mid, step, nullptr);
                       if (first.equal != 0) firstHalfEqual = true;
                   },
                   [&] { second = scanListLines(needle, mid, to + step, step, &firstHalfEqual); }});
    for (int line : {first.equal, second.equal, first.holding, second.holding})
        if (line != 0) return line;
    return 0;
}

StringSearch::ListMatch StringSearch::scanListLines(const StringSearchNeedle& needle, int from,
                                                    int to, int step,
                                                    const std::atomic<bool>* stop) const {
    std::string scratch;
    ListMatch m;
    for (int k = from; k != to; k += step) {
        if (stop != nullptr && (k & 1023) == 0 && stop->load(std::memory_order_relaxed)) break;
        prefetchListLine(k + kPrefetchAhead * step);
        const std::string_view text = listLineText(k, scratch);
        if (needle.equals(text)) {
            m.equal = k;
            break;
        }
        if (m.holding == 0 && needle.foundIn(text)) m.holding = k;
    }
    return m;
}

// The index texts lie apart in memory, in the order the index was read, not the order of the
// view: asking early for a text a few lines ahead keeps a long search from waiting on each one.
void StringSearch::prefetchListLine(int k) const {
    const ViewState& v = w_.viewState;
    if (v.lineSource != LineSource::IndexEntries || k < 2 || k > v.viewLineCount()) return;
    const int pos = v.entry(k - 1);
#if defined(__GNUC__) || defined(__clang__)
    if (pos >= 1 && pos <= w_.state.indexCount())
        __builtin_prefetch(w_.state.index[size_t(pos)].text.data());
#endif
}

// The index text itself when the line shows it as it is, so that a long search copies nothing.
std::string_view StringSearch::listLineText(int k, std::string& scratch) const {
    const ViewState& v = w_.viewState;
    if (v.lineSource != LineSource::IndexEntries) return v.viewLines[size_t(k)];
    const int pos = v.entry(k - 1);
    if (pos >= 1 && pos <= w_.state.indexCount()) {
        const IndexLine& line = w_.state.index[size_t(pos)];
        if (!v.listDayNames && !(v.listMarksSelected && line.selected)) return line.text;
    }
    scratch = w_.view.ViewLine(k);
    return scratch;
}

void StringSearch::showListLine(int k) {
    ViewState& v = w_.viewState;
    v.windowFirstLine = k;
    w_.view.FillTextWindow();
    w_.view.PutCaretOnLine(1);
    v.atWindowTop = true;
    if (v.lineSource == LineSource::IndexEntries) w_.view.IndexAbsolu();
    w_.ShowMessage(w_.view.ViewLine(k));
}

}  // namespace zemal
