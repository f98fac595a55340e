#include "ui/qt/MessageSpeech.h"

#include "ui/qt/TextBridge.h"

#ifdef ZEMAL_WITH_TEXTTOSPEECH
#include <QDeadlineTimer>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#endif

namespace zemal::qt {

#ifdef ZEMAL_WITH_TEXTTOSPEECH

namespace {

// Lives in the speech thread, and so does everything it makes.
class Speaker : public QObject {
  public:
    void say(const QString& text) {
        if (failed_) return;
        if (!tts_ && !start()) {
            failed_ = true;
            return;
        }
        tts_->say(text);
    }

  private:
    // speech-dispatcher when Qt has its plugin (it speaks with the voices the user set up), else
    // Qt's default engine.
    bool start() {
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty()) return false;
        tts_ = engines.contains(QStringLiteral("speechd"))
                   ? new QTextToSpeech(QStringLiteral("speechd"), this)
                   : new QTextToSpeech(this);
        if (tts_->state() == QTextToSpeech::Error) return false;
        chooseFrench();
        return true;
    }

    void chooseFrench() {
        const QLocale france(QLocale::French, QLocale::France);
        const QList<QLocale> locales = tts_->availableLocales();
        if (locales.contains(france)) {
            tts_->setLocale(france);
            return;
        }
        for (const QLocale& l : locales)
            if (l.language() == QLocale::French) {
                tts_->setLocale(l);
                return;
            }
    }

    QTextToSpeech* tts_ = nullptr;
    bool failed_ = false;
};

}  // namespace

class MessageSpeech::Engine {
  public:
    Engine() : thread_(new QThread), speaker_(new Speaker) {
        thread_->setObjectName(QStringLiteral("speech"));
        speaker_->moveToThread(thread_);
        QObject::connect(thread_, &QThread::finished, speaker_, &QObject::deleteLater);
        thread_->start();
    }

    // A thread held by a speech-dispatcher that no longer answers is left to the end of the
    // process: waiting for it would hold the quit.
    ~Engine() {
        thread_->quit();
        if (thread_->wait(QDeadlineTimer(1000))) delete thread_;
    }

    void say(const QString& text) {
        Speaker* speaker = speaker_;
        QMetaObject::invokeMethod(speaker, [speaker, text] { speaker->say(text); });
    }

  private:
    QThread* thread_;
    Speaker* speaker_;
};

#else

class MessageSpeech::Engine {
  public:
    void say(const QString&) {}
};

#endif

MessageSpeech::MessageSpeech() = default;

MessageSpeech::MessageSpeech(Voice voice) : voice_(std::move(voice)) {}

MessageSpeech::~MessageSpeech() = default;

void MessageSpeech::show(const std::string& caption, unsigned serial, bool on) {
    if (serial == serial_) return;
    serial_ = serial;
    const QString text = toQString(caption).trimmed();
    if (on && !text.isEmpty()) say(text);
}

void MessageSpeech::say(const QString& text) {
    if (voice_) {
        voice_(text);
        return;
    }
    if (!engine_) engine_ = std::make_unique<Engine>();
    engine_->say(text);
}

}  // namespace zemal::qt
