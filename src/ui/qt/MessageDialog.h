// The program's message box: no title, French buttons, the default button named by the caller.
// A yes/no question has no way out but its two buttons, as on the platform the program was
// made for: Escape and the close box do nothing.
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

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    bool hasWayOut() const { return buttonFor(MsgAnswer::Cancel) || buttonFor(MsgAnswer::Ok); }

    MsgAnswer default_;
    QPushButton* ok_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace zemal::qt
