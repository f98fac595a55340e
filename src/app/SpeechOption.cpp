#include "app/SpeechOption.h"

#include "app/MenuTable.h"
#include "app/Window.h"

namespace zemal {

namespace {

// The menu item and the front end follow the state. The item is touched only once the option
// has been on, so that a run that never uses it leaves the menu as the table gives it.
void showSpeechOption(Window& w) {
    const bool on = w.state.speakMessages;
    w.controls().speakMessages = on;
    MenuItem& item = changedMenu(w.controls(), "mnuLectureVocale");
    item.checked = on;
    item.caption = speechCaption(on);
}

}  // namespace

std::string speechCaption(bool on) {
    return std::string("Lecture vocale des messages : ") + (on ? "avec" : "sans");
}

void applySpeechOption(Window& w) {
    w.state.speakMessages = w.state.config.record(kSpeechRecord).Valeur == 1;
    if (w.state.speakMessages) showSpeechOption(w);
}

void mnuLectureVocale(Window& w) {
    AppState& s = w.state;
    s.speakMessages = !s.speakMessages;
    s.config.record(kSpeechRecord).Valeur = s.speakMessages ? 1 : 0;
    showSpeechOption(w);
    w.ShowMessage(speechCaption(s.speakMessages));
}

}  // namespace zemal
