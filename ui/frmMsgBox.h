#pragma once

// The game's message box: the stock box's flags and result codes, single-letter keys for the
// buttons present, and the normal arrow pointer while it is open.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

class frmMsgBox : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgBox(QWidget* parent = nullptr);

    // Shows the box modally; returns the result code of the button pressed.
    int AskMessage(const QString& prompt, int buttons, const QString& title);
    // Tabs in the prompt become five spaces.
    void ShowMessage(const QString& prompt, int buttons, const QString& title);

    // The box's controls, for tests: cmdButton[k] returns result code k (1..7).
    QLabel* lblMessage = nullptr;
    QLabel* picIcon = nullptr;
    std::array<QPushButton*, 8> cmdButton{};

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void LayoutMessageBox(const QString& prompt, int buttons, const QString& title);
    QPushButton* Button(int code);
    void Click(int code);
    int StockBox(const QString& prompt, int buttons, const QString& title);

    int buttons_ = 0;
    int result_ = 0; // the tag: the index of the button clicked
};
