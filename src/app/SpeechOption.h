// The option "Lecture vocale des messages" of the Options menu: the program reads every message
// of the message line aloud itself, for partially sighted users who work without a screen
// reader. Off by default. It is kept in the Valeur of configuration record 26, a value the
// configuration carries unused (1: on, any other value: off), so that the records keep their
// meaning for every other reader of the file. The front end does the speaking while
// Controls::speakMessages is set.
#pragma once

#include <string>

#include "app/ConfigTable.h"

namespace zemal {

class Window;

inline constexpr int kSpeechRecord = kBrailleQuotes;

// At start-up, once the configuration is read: the option as the file keeps it.
void applySpeechOption(Window& w);

// The menu command: switches the option on or off and says which.
void mnuLectureVocale(Window& w);

// "Lecture vocale des messages : avec" or "... : sans".
std::string speechCaption(bool on);

}  // namespace zemal
