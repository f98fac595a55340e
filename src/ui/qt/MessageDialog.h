// The program's message box: no title, French buttons with their access letters, the default
// button named by the caller. Escape answers "Annuler" where the box offers it, otherwise "Non"
// (a yes/no question) or "OK".
#pragma once

#include <QMessageBox>

#include "app/Platform.h"

namespace zemal::qt {

class MessageDialog : public QMessageBox {
  public:
    MessageDialog(const QString& text, MsgButtons buttons, MsgAnswer defaultAnswer,
                  QWidget* parent);

    // Shows the box and waits for the answer.
    MsgAnswer ask();

    // The button of an answer, or nullptr when the box does not offer it.
    QAbstractButton* buttonFor(MsgAnswer answer) const;

  private:
    MsgAnswer default_;
    QPushButton* ok_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace zemal::qt
