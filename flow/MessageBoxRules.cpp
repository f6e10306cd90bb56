/*
 * Splits a message box flag value into its parts. The low four bits pick the button set, bits 4..7
 * the icon and bits 8..11 the default button's position, and any higher bit hands the box to the
 * platform's stock box. Result codes 1..7 index both the captions and the key letters.
 */
#include "flow/MessageBoxRules.h"

#include "flow/Table.h"

namespace mesgbox {

QString AppTitle() { return QStringLiteral("Mutuara"); }

QString ResolveTitle(const QString& title)
{
    return title == QLatin1String("App.Title") ? AppTitle() : title;
}

bool UsesStockBox(int buttons) { return buttons > 4095; }

QList<int> ButtonSet(int buttons)
{
    using namespace msg;
    switch (buttons & 15) {
    case OKOnly: return {OK};
    case OKCancel: return {OK, Cancel};
    case AbortRetryIgnore: return {Abort, Retry, Ignore};
    case YesNoCancel: return {Yes, No, Cancel};
    case YesNo: return {Yes, No};
    case RetryCancel: return {Retry, Cancel};
    default: return {};
    }
}

QString ButtonCaption(int code)
{
    static const char* const captions[] = {"",       "&OK",     "&Cancel", "&Abort",
                                           "&Retry", "&Ignore", "&Yes",    "&No"};
    return code >= 1 && code <= 7 ? QString::fromLatin1(captions[code]) : QString();
}

int CancelButton(int buttons)
{
    switch (buttons & 15) {
    case msg::OKCancel:
    case msg::YesNoCancel:
    case msg::RetryCancel: return msg::Cancel;
    default: return 0;
    }
}

int IconNumber(int buttons)
{
    // 48 gives 48 / 16 - 1 = 2, exclamation; 0 gives -1, and so does 80 or more within the byte.
    const int icon = (buttons & 255) / 16 - 1;
    return icon >= 0 && icon <= 3 ? icon : -1;
}

int DefaultButtonPosition(int buttons)
{
    const int position = (buttons & 4095) / 256;
    // 256 with Yes/No gives position 1, No; 512 with the same two buttons is out of range and
    // falls back to 0.
    return position < ButtonSet(buttons).size() ? position : 0;
}

int KeyResult(QChar key, int buttons)
{
    // The letters follow the caption order, so "y" gives 6 only when the set contains Yes.
    static const char letters[] = "\0ocariyn"; // index = result code
    const char c = key.toLower().toLatin1();
    if (c == 0)
        return 0;
    for (int code = 1; code <= 7; ++code)
        if (letters[code] == c)
            return ButtonSet(buttons).contains(code) ? code : 0;
    return 0;
}

QString ShowPrompt(const QString& prompt)
{
    QString text = prompt;
    return text.replace(QLatin1Char('\t'), QStringLiteral("     "));
}

QString LayoutPrompt(const QString& prompt)
{
    QString text = prompt;
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

} // namespace mesgbox
