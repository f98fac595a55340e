/*
 * Builds the window's widgets and wires their signals to the window object. The constructor builds
 * the controls, makes the menu mirror and connects the signals, then mirrors the controls once.
 * Every handler checks busy_, which drops the signals the widgets raise while the program itself
 * sets them. Caret moves write the model's caret without an event. Text edits, list moves, ticks
 * and focus go through callWindowFromSignal, and button clicks and menu choices go through
 * callWindow.
 */
#include "ui/qt/MainWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "ui/qt/MessageLabel.h"
#include "ui/qt/PasswordBox.h"
#include "ui/qt/TextBoxEdit.h"

namespace zemal::qt {

MainWindow::MainWindow(Window& window, QWidget* parent) : QMainWindow(parent), w_(window) {
    buildControls();
    // The menu mirror needs the menu bar built and must exist before syncFromControls shows the
    // menus. A choice made while another event runs is dropped by callWindow.
    menus_ = std::make_unique<MenuMirror>(
        menuBar(), this,
        [this](const std::string& name, int index) { callWindow([&] { w_.menu(name, index); }); });
    connectControls();
    // The widgets show the controls as they stand before start runs.
    syncFromControls();
}

void MainWindow::fitToScreen() {
    // Without a primary screen the window keeps its geometry.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
}

void MainWindow::start(const std::string& commandLine) {
    callWindow([&] { w_.start(commandLine); });
}

void MainWindow::setMessageVoice(MessageSpeech::Voice voice) {
    // Replaces the MessageSpeech that the field initializer made.
    speech_ = std::make_unique<MessageSpeech>(std::move(voice));
}

namespace {

QPlainTextEdit* makeTextBox(const char* name, const char* accessibleName, QWidget* parent) {
    auto* box = new TextBoxEdit(parent);
    // The object name is the control's name. nameOf returns it, so eventFilter can hand the
    // widget's keys to the key model, and widgetNamed matches it against the controls' focus.
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(QString::fromUtf8(accessibleName));
    // Tab moves the focus on instead of typing a tab.
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The program's own pop-up menu answers the right button, Shift+F10 and the menu key.
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    return box;
}

QListWidget* makeList(const char* name, const char* accessibleName, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(QString::fromUtf8(accessibleName));
    // With one selectable row, currentRowChanged names the single chosen line.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

}  // namespace

void MainWindow::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    auto* layout = new QVBoxLayout(central);

    txt_ = makeTextBox("txt", "Texte", central);
    txtDial_ = makeTextBox("txtDial", "Dialogue", central);
    // The dialog box keeps the usual edit menu (cut, copy, paste) of a text box.
    txtDial_->setContextMenuPolicy(Qt::DefaultContextMenu);
    lblPasse_ = new QLabel(central);
    lblPasse_->setObjectName(QStringLiteral("LblPasse"));
    txtPasse_ = new PasswordBox(central);
    txtPasse_->setObjectName(QStringLiteral("txtPasse"));
    txtPasse_->setAccessibleName(QStringLiteral("Mot de passe"));
    // The label's access key moves the focus into the password box.
    lblPasse_->setBuddy(txtPasse_);
    liste_ = makeList("Liste", "Liste", central);
    listeRec_ = makeList("ListeRec", "Liste à cocher", central);

    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(lblPasse_);
    passwordRow->addWidget(txtPasse_, 1);
    layout->addWidget(txt_, 1);
    layout->addWidget(txtDial_, 1);
    layout->addLayout(passwordRow);
    layout->addWidget(liste_, 1);
    layout->addWidget(listeRec_, 1);
    // An empty layout into which PanelMirror places the widgets of the panels.
    auto* panelHost = new QVBoxLayout;
    layout->addLayout(panelHost);
    auto* buttonRow = new QHBoxLayout;
    cmdFiche_ = makeButton("CmdFiche", central);
    cmdDivers_ = makeButton("CmdDivers", central);
    cmdSecondaire_ = makeButton("CmdSecondaire", central);
    cmdQuitter_ = makeButton("CmdQuitter", central);
    for (QPushButton* b : {cmdFiche_, cmdDivers_, cmdSecondaire_, cmdQuitter_})
        buttonRow->addWidget(b);
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);
    setCentralWidget(central);

    lblMessage_ = new MessageLabel(this);
    lblMessage_->setObjectName(QStringLiteral("LblMessage"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setAccessibleName(QStringLiteral("Message"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(lblMessage_, 1);

    // Each mirror holds the widget built above. Only ListeRec gets check boxes.
    txtMirror_ = std::make_unique<TextBoxMirror>(txt_);
    dialMirror_ = std::make_unique<TextBoxMirror>(txtDial_);
    listeMirror_ = std::make_unique<ListMirror>(liste_, false);
    recMirror_ = std::make_unique<ListMirror>(listeRec_, true);
    message_ = std::make_unique<MessageLine>(lblMessage_);
    panels_ = std::make_unique<PanelMirror>(
        panelHost,
        PanelMirror::Handlers{
            [this](const std::string& p, size_t i, bool v) { onPanelValue(p, i, v); },
            [this](const std::string& p, size_t i, const std::string& t) { onPanelText(p, i, t); },
            [this](const std::string& p, size_t i) { onPanelClick(p, i); },
        });
}

QPushButton* MainWindow::makeButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

void MainWindow::connectControls() {
    // Keys in these controls reach eventFilter before the widgets see them, and from there go to
    // takeKey.
    for (QObject* o : std::initializer_list<QObject*>{txt_, txtDial_, txtPasse_, liste_, listeRec_})
        o->installEventFilter(this);
    // A right click lands on the text area's viewport, not on the edit itself. The filter turns it
    // into a rightClick event, as it does for the central widget and the status bar below.
    txt_->viewport()->installEventFilter(this);
    // Access keys of the command buttons are looked for in every key of the window.
    qApp->installEventFilter(this);
    centralWidget()->installEventFilter(this);
    statusBar()->installEventFilter(this);

    connect(txt_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // The caret alone is copied into the model and raises no event of the window.
        if (busy_ == 0) txtMirror_->readCaret(w_.controls().txt);
    });
    connect(txtDial_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (busy_ == 0) dialMirror_->readCaret(w_.controls().txtDial);
    });
    connect(txtDial_, &QPlainTextEdit::textChanged, this, [this] {
        if (busy_ > 0) return;
        // The model takes the text first, so the event sees the edit.
        dialMirror_->readText(w_.controls().txtDial);
        callWindowFromSignal([&] { w_.textChanged(Ctl::TxtDial); });
    });
    // A click in the password box moves its caret; the keys type there next.
    connect(txtPasse_, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (busy_ > 0) return;
        // The model's caret counts the characters of the std::string that fromQString gives for
        // the text before the caret, not Qt's characters.
        w_.controls().txtPasse.caret =
            static_cast<int>(fromQString(txtPasse_->text().left(now)).size());
    });
    // textEdited is not emitted by setText, so showPassword's own writes do not come back here.
    connect(txtPasse_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (busy_ > 0) return;
        TextBox& box = w_.controls().txtPasse;
        box.text = fromQString(text);
        box.caret = static_cast<int>(fromQString(text.left(txtPasse_->cursorPosition())).size());
        callWindowFromSignal([&] { w_.textChanged(Ctl::TxtPasse); });
    });
    for (QListWidget* list : {liste_, listeRec_}) {
        const Ctl ctl = list == liste_ ? Ctl::Liste : Ctl::ListeRec;
        connect(list, &QListWidget::currentRowChanged, this, [this, ctl](int row) {
            if (busy_ == 0) callWindowFromSignal([&] { w_.listSelect(ctl, row); });
        });
    }
    // setCheckState in ListMirror also emits itemChanged. Since syncFromControls raises busy_,
    // only the user's ticks become listTick events.
    connect(listeRec_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (busy_ > 0) return;
        const int row = listeRec_->row(item);
        const bool ticked = item->checkState() == Qt::Checked;
        callWindowFromSignal([&] { w_.listTick(row, ticked); });
    });
    const std::pair<QPushButton*, Ctl> buttons[] = {{cmdFiche_, Ctl::CmdFiche},
                                                    {cmdDivers_, Ctl::CmdDivers},
                                                    {cmdSecondaire_, Ctl::CmdSecondaire},
                                                    {cmdQuitter_, Ctl::CmdQuitter}};
    for (const auto& [button, ctl] : buttons)
        connect(button, &QPushButton::clicked, this,
                [this, ctl = ctl] { callWindow([&] { w_.click(ctl); }); });
    // focusChanged covers the whole application. onFocusChanged keeps only widgets inside this
    // window.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { onFocusChanged(now); });
}

}  // namespace zemal::qt
