/*
 * Keeps per-window size limits in a SizeSpecTable keyed by the widget's address and carries them
 * into Qt's minimum and maximum size. StartSizeLimits saves the form's own minimum and maximum
 * once and installs the limits; the Set calls reinstall them while the form is limited;
 * StopSizeLimits puts the saved sizes back. ApplySizeLimits resizes a normal-state form that lies
 * outside its limits.
 */
#include "ui/WindowSizeLimits.h"

#include <QWidget>

namespace {
// The limits are outer sizes; Qt's are of the inside of the frame.
QSize FrameExtra(const QWidget* form)
{
    // Adding this difference turns inner sizes into outer ones, and taking it off turns them back.
    return form->frameGeometry().size() - form->geometry().size();
}
} // namespace

void SetSizeSpec::SetMinHeight(QWidget* form, int twips)
{
    // The limit is stored even on a form not yet limited and takes effect from StartSizeLimits on.
    table_.SetMinHeight(HandleOf(form), twips);
    if (IsSizeLimited(form))
        Install(form);
}

void SetSizeSpec::SetMinWidth(QWidget* form, int twips)
{
    table_.SetMinWidth(HandleOf(form), twips);
    if (IsSizeLimited(form))
        Install(form);
}

int SetSizeSpec::GetMinHeight(QWidget* form) const { return table_.GetMinHeight(HandleOf(form)); }
int SetSizeSpec::GetMinWidth(QWidget* form) const { return table_.GetMinWidth(HandleOf(form)); }
int SetSizeSpec::GetMaxHeight(QWidget* form) const { return table_.GetMaxHeight(HandleOf(form)); }
int SetSizeSpec::GetMaxWidth(QWidget* form) const { return table_.GetMaxWidth(HandleOf(form)); }

bool SetSizeSpec::IsSizeLimited(QWidget* form) const
{
    return table_.IsSizeLimited(HandleOf(form));
}

void SetSizeSpec::StartSizeLimits(QWidget* form)
{
    const int64_t handle = HandleOf(form);
    SizeSpecTable::Record& r = table_.At(table_.RegisterSizeRecord(handle));
    // A second start keeps the sizes saved by the first, so they are not replaced by the limits
    // already installed.
    if (r[SizeSpecTable::Subclassed])
        return;
    previous_[handle] = {form->minimumSize(), form->maximumSize()};
    r[SizeSpecTable::PreviousProc] = 1;
    // Subclassed is read as a flag: any nonzero value counts as limited.
    r[SizeSpecTable::Subclassed] = -1;
    Install(form);
}

void SetSizeSpec::StopSizeLimits(QWidget* form)
{
    const int64_t handle = HandleOf(form);
    const int index = table_.FindSizeRecord(handle);
    if (index < 0 || !table_.At(index)[SizeSpecTable::Subclassed])
        return;
    // The saved sizes leave the hash; the record stays in the table with its limits, ready for a
    // later start.
    const Previous previous = previous_.take(handle);
    form->setMinimumSize(previous.minimum);
    form->setMaximumSize(previous.maximum);
    table_.At(index)[SizeSpecTable::PreviousProc] = 0;
    table_.At(index)[SizeSpecTable::Subclassed] = 0;
}

void SetSizeSpec::Install(QWidget* form)
{
    MinMaxInfo info;
    const Previous& previous = previous_[HandleOf(form)];
    const QSize extra = FrameExtra(form);
    // The query starts from the form's own outer minimum and maximum, an unbounded Qt maximum
    // staying unbounded rather than growing by the frame; AnswerMinMaxInfo then overwrites each
    // entry the record sets, entries 6..9 being the minimum and maximum tracking width and height.
    info.fields[6] = previous.minimum.width() + extra.width();
    info.fields[7] = previous.minimum.height() + extra.height();
    info.fields[8] = previous.maximum.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX
                                                                 : previous.maximum.width() + extra.width();
    info.fields[9] = previous.maximum.height() >= QWIDGETSIZE_MAX
                         ? QWIDGETSIZE_MAX
                         : previous.maximum.height() + extra.height();
    table_.AnswerMinMaxInfo(HandleOf(form), info);
    // Back to inner sizes, kept between 0 and QWIDGETSIZE_MAX.
    form->setMinimumSize(std::max(0, info.fields[6] - extra.width()),
                         std::max(0, info.fields[7] - extra.height()));
    form->setMaximumSize(std::min(QWIDGETSIZE_MAX, info.fields[8] - extra.width()),
                         std::min(QWIDGETSIZE_MAX, info.fields[9] - extra.height()));
}

void SetSizeSpec::ApplySizeLimits(QWidget* form)
{
    // A minimised, maximised or full-screen form is left alone.
    if (form->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QSize extra = FrameExtra(form);
    QSize outer = form->frameGeometry().size();
    const int64_t handle = HandleOf(form);
    const int minH = table_.GetMinHeight(handle), minW = table_.GetMinWidth(handle);
    const int maxH = table_.GetMaxHeight(handle), maxW = table_.GetMaxWidth(handle);
    const int tpp = SizeSpecTable::TwipsPerPixel;
    // Limits come in twips and compare as outer pixels, -1 meaning none: a maximum width of 9000
    // twips is 600 pixels, so a 700-wide frame is cut to 600 and the form resized to 600 less the
    // frame's width.
    if (minH != -1 && outer.height() < minH / tpp)
        outer.setHeight(minH / tpp);
    if (minW != -1 && outer.width() < minW / tpp)
        outer.setWidth(minW / tpp);
    if (maxH != -1 && outer.height() > maxH / tpp)
        outer.setHeight(maxH / tpp);
    if (maxW != -1 && outer.width() > maxW / tpp)
        outer.setWidth(maxW / tpp);
    if (outer != form->frameGeometry().size())
        form->resize(outer - extra);
}
