/*
 * A hand-laid message box. LayoutMessageBox sizes the prompt, the icon and the buttons of a set
 * from the mesgbox rules; AskMessage runs the box modally through ExecModal and returns the code
 * of the button clicked, while some button sets go to a stock QMessageBox instead. Buttons are
 * made on first use, kept in cmdButton by code and hidden between boxes, so one dialog serves
 * every message. Buttons, letter keys, Escape and the close box end the box only through Click.
 */
#include "ui/frmMsgBox.h"

#include "flow/MessageBoxRules.h"
#include "flow/Table.h"
#include "ui/ArtIcons.h"
#include "ui/Stacking.h"
#include "ui/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int kMargin = 8; // 120 twips
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 88;
// Indexed by mesgbox::IconNumber, in the same order as the stock icons in StockBox.
const char* const kIconNames[4] = {"msgbox/critical", "msgbox/question", "msgbox/exclamation",
                                   "msgbox/information"};

QMessageBox::StandardButton StockButton(int code)
{
    switch (code) {
    case msg::OK: return QMessageBox::Ok;
    case msg::Cancel: return QMessageBox::Cancel;
    case msg::Abort: return QMessageBox::Abort;
    case msg::Retry: return QMessageBox::Retry;
    case msg::Ignore: return QMessageBox::Ignore;
    case msg::Yes: return QMessageBox::Yes;
    case msg::No: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

} // namespace

frmMsgBox::frmMsgBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmMsgBox"));
    setModal(true);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setTextInteractionFlags(Qt::NoTextInteraction);
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // A tag of -1 marks no icon; LayoutMessageBox stores the chosen icon number here.
    picIcon->setProperty("tag", -1);
    // Element 0 is the template the others are made like; it is never shown.
    cmdButton[0] = new QPushButton(this);
    cmdButton[0]->hide();
}

QPushButton* frmMsgBox::Button(int code)
{
    // cmdButton is indexed by button code, so each code passed must lie within the array; a button
    // is created once and its caption fixed then.
    if (!cmdButton[code]) {
        auto* b = new QPushButton(mesgbox::ButtonCaption(code), this);
        b->setObjectName(QStringLiteral("cmdButton%1").arg(code));
        // Not auto-default, so moving the focus onto another button does not move Enter to it.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, code] { Click(code); });
        cmdButton[code] = b;
    }
    return cmdButton[code];
}

void frmMsgBox::LayoutMessageBox(const QString& prompt, int buttons, const QString& title)
{
    buttons_ = buttons;
    // 0 is the result when the box ends without a button's code, as with an empty set.
    result_ = 0;
    setWindowTitle(title);

    // The prompt wraps only at its own line breaks, up to most of the screen's width.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    const int widest = screen ? screen->availableGeometry().width() * 2 / 3 : 800;
    lblMessage->setText(mesgbox::LayoutPrompt(prompt));
    lblMessage->setWordWrap(false);
    QSize text = lblMessage->sizeHint();
    if (text.width() > widest) {
        lblMessage->setWordWrap(true);
        // A prompt wider than two thirds of the screen is wrapped at that width and made as tall
        // as its wrapped text needs.
        text = QSize(widest, lblMessage->heightForWidth(widest));
    }

    const int icon = mesgbox::IconNumber(buttons);
    picIcon->setProperty("tag", icon);
    int labelLeft = kMargin;
    int contentBottom = 0;
    int labelTop = kMargin;
    if (icon >= 0) {
        picIcon->setPixmap(ArtPixmap(QString::fromLatin1(kIconNames[icon]), kIconSize,
                                     devicePixelRatioF()));
        picIcon->setGeometry(kMargin, kMargin, kIconSize, kIconSize);
        picIcon->show();
        labelLeft = kMargin + kIconSize + kMargin;
        // A short prompt sits level with the middle of the icon.
        if (text.height() < kIconSize)
            labelTop = kMargin + (kIconSize - text.height()) / 2;
        contentBottom = kMargin + kIconSize;
    } else {
        picIcon->hide();
    }
    lblMessage->setGeometry(labelLeft, labelTop, text.width(), text.height());
    contentBottom = std::max(contentBottom, labelTop + text.height());

    const QList<int> set = mesgbox::ButtonSet(buttons);
    int buttonHeight = 0;
    // Every button takes the width of the widest caption, at least 88 pixels, and the height of
    // the tallest.
    int buttonWidth = kButtonWidth;
    for (int code : set) {
        QPushButton* b = Button(code);
        buttonHeight = std::max(buttonHeight, b->sizeHint().height());
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    }
    const int count = int(set.size());
    const int buttonsWidth = (buttonWidth + kMargin) * count + kMargin;
    const int width = std::max(labelLeft + text.width() + kMargin, buttonsWidth);
    const int height = contentBottom + kMargin + buttonHeight + kMargin;
    // The row of buttons, less its outer margins, is centred: two 88-pixel buttons make
    // buttonsWidth 200, and in a 200-wide box x starts at (200 - 184) / 2 = 8.
    int x = (width - (buttonsWidth - 2 * kMargin)) / 2;
    const int defaultPosition = mesgbox::DefaultButtonPosition(buttons);
    for (int i = 0; i < count; ++i) {
        QPushButton* b = Button(set[i]);
        b->setGeometry(x, contentBottom + kMargin, buttonWidth, buttonHeight);
        b->setDefault(i == defaultPosition);
        b->show();
        x += buttonWidth + kMargin;
    }
    setFixedSize(width, height);
    if (count > 0)
        Button(set[defaultPosition])->setFocus();

    // Centring comes last, once setFixedSize has given the box its final size.
    windowplace::CentreOnMainWindow(this);
}

void frmMsgBox::Click(int code)
{
    result_ = code;
    accept();
}

int frmMsgBox::AskMessage(const QString& prompt, int buttons, const QString& title)
{
    const QString caption = mesgbox::ResolveTitle(title);
    if (mesgbox::UsesStockBox(buttons))
        return StockBox(prompt, buttons, caption);

    LayoutMessageBox(prompt, buttons, caption);
    // The pointer the player had (an hourglass, a dragged city) comes back when the box closes.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    ExecModal(this);
    QApplication::restoreOverrideCursor();
    // Every button made so far is hidden, so the next box shows only its own set; element 0, the
    // template, is hidden already.
    for (int k = 1; k < int(cmdButton.size()); ++k)
        if (cmdButton[k])
            cmdButton[k]->hide();
    hide();
    return result_;
}

void frmMsgBox::ShowMessage(const QString& prompt, int buttons, const QString& title)
{
    // The prompt goes through mesgbox::ShowPrompt and the button clicked is ignored.
    AskMessage(mesgbox::ShowPrompt(prompt), buttons, title);
}

int frmMsgBox::StockBox(const QString& prompt, int buttons, const QString& title)
{
    static const QMessageBox::Icon icons[4] = {QMessageBox::Critical, QMessageBox::Question,
                                               QMessageBox::Warning, QMessageBox::Information};
    QMessageBox box(parentWidget());
    box.setObjectName(QStringLiteral("stockMessageBox"));
    box.setWindowTitle(title);
    box.setText(prompt);
    const int icon = mesgbox::IconNumber(buttons);
    box.setIcon(icon >= 0 ? icons[icon] : QMessageBox::NoIcon);
    const QList<int> set = mesgbox::ButtonSet(buttons);
    for (int code : set)
        box.addButton(StockButton(code));
    if (!set.isEmpty())
        box.setDefaultButton(StockButton(set[mesgbox::DefaultButtonPosition(buttons)]));
    ExecModal(&box);
    for (int code : set)
        if (box.clickedButton() == box.button(StockButton(code)))
            return code;
    // With no button clicked, the result is Cancel when the set has a cancel button, else the
    // set's first code, else OK for an empty set.
    return mesgbox::CancelButton(buttons) ? msg::Cancel : set.value(0, msg::OK);
}

void frmMsgBox::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // A single letter is looked up among the set's buttons; a match clicks that button as if
    // pressed, and any letter, matched or not, goes no further.
    if (text.size() == 1 && text[0].isLetter()) {
        if (const int code = mesgbox::KeyResult(text[0], buttons_))
            cmdButton[code]->click();
        return; // other letters do nothing
    }
    // Other keys, Enter and Escape among them, get QDialog's handling, which presses the default
    // button or calls reject.
    QDialog::keyPressEvent(event);
}

void frmMsgBox::reject()
{
    // Escape and the window manager's close act as the cancel button, when the set has one.
    if (const int cancel = mesgbox::CancelButton(buttons_))
        Click(cancel);
    else if (mesgbox::ButtonSet(buttons_).isEmpty())
        Click(0); // a box without buttons must still let the player out
}

void frmMsgBox::closeEvent(QCloseEvent* event)
{
    event->ignore();
    // The close itself is always ignored; the box ends only when reject reaches Click, whose
    // accept ends the wait.
    reject();
}
