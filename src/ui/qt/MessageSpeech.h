// The program's own voice, for users without a screen reader: while the option is on, each new
// write of the message line is read aloud in French by Qt TextToSpeech (speech-dispatcher on
// Linux). A system without a speech engine, or a build without Qt TextToSpeech, stays silent
// and works on. The engine lives in a thread of its own: a speech-dispatcher that stops
// answering (one whose sound output fails does) holds that thread, never the window.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

namespace zemal::qt {

class MessageSpeech {
  public:
    using Voice = std::function<void(const QString& text)>;

    // The system's speech engine, started at the first message to speak.
    MessageSpeech();
    // Another voice (a test's), called in the window's thread.
    explicit MessageSpeech(Voice voice);
    ~MessageSpeech();
    MessageSpeech(const MessageSpeech&) = delete;
    MessageSpeech& operator=(const MessageSpeech&) = delete;

    // Speaks the caption when `on` and `serial` moved since the last call; a new message cuts
    // the one being said.
    void show(const std::string& caption, unsigned serial, bool on);

  private:
    class Engine;

    void say(const QString& text);

    Voice voice_;
    std::unique_ptr<Engine> engine_;
    unsigned serial_ = 0;
};

}  // namespace zemal::qt
