/*
 * Builds a text box's editor widget from its style and keeps the held text and the widget in step
 * in both directions. makeEditor picks a QLineEdit for single-line boxes and a QPlainTextEdit for
 * multi-line ones, and each later method tells them apart with qobject_cast. setText writes the
 * widget with m_writing raised, so the change signals that the write fires are not read back.
 * Edits the user makes flow into m_text through those same signals via takeUserEdit.
 */
#include "platform/TextBox.h"

#include "platform/DisplayText.h"
#include "platform/Screen.h"
#include "platform/Units.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace vanto {

namespace {

QWidget* makeEditor(QWidget* parent, const TextBoxStyle& style) {
    // Centre and Right map to their Qt flags; any other alignment is left.
    const Qt::Alignment horizontal = style.alignment == Alignment::Centre  ? Qt::AlignHCenter
                                     : style.alignment == Alignment::Right ? Qt::AlignRight
                                                                           : Qt::AlignLeft;
    if (!style.multiLine) {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(style.border);
        edit->setTextMargins(0, 0, 0, 0);
        // The line stands at the top of the box, as in a multi-line box; a box taller than its
        // line keeps the room below it empty.
        edit->setAlignment(horizontal | Qt::AlignTop);
        edit->setReadOnly(style.locked);
        return edit;
    }
    auto* edit = new QPlainTextEdit(parent);
    edit->setFrameShape(style.border ? QFrame::StyledPanel : QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(style.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
    // With no horizontal scroll bar, text must wrap at the widget width.
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setReadOnly(style.locked);
    // Tab moves on to the next control, as in every other box, instead of typing a tab.
    edit->setTabChangesFocus(true);
    edit->document()->setDocumentMargin(2);
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(horizontal);
    // Words longer than a line break mid-word rather than running out of sight.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->document()->setDefaultTextOption(option);
    return edit;
}

} // namespace

TextBox::TextBox(Screen& screen, const QString& name, TextBoxStyle style)
    : Control(screen, makeEditor(&screen.widget(), style), name)
    , m_style(style) {
    // The multi-line box listens to textChanged, which also fires on the program's own
    // setPlainText, hence the m_writing guard. The single-line box listens to textEdited, which
    // fires only for the user's edits.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget()))
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { takeUserEdit(); });
    else if (auto* line = qobject_cast<QLineEdit*>(widget()))
        QObject::connect(line, &QLineEdit::textEdited, line, [this] { takeUserEdit(); });
    setBackColor(colors::kWhite);
    setForeColor(colors::kBlack);
}

void TextBox::setText(const QString& text) {
    // An unchanged text returns before touching the widget; this skipped write is how scroll
    // position, caret and selection survive.
    if (text == m_text)
        return;
    m_text = text;
    m_writing = true;
    // Only the multi-line box converts through toDisplayText, and takeUserEdit undoes it with
    // fromDisplayText; the single-line box holds the text unconverted.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget()))
        edit->setPlainText(toDisplayText(text));
    else if (auto* line = qobject_cast<QLineEdit*>(widget()))
        line->setText(text);
    m_writing = false;
}

void TextBox::takeUserEdit() {
    if (m_writing)
        return;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget()))
        m_text = fromDisplayText(edit->toPlainText());
    else if (auto* line = qobject_cast<QLineEdit*>(widget()))
        m_text = line->text();
}

void TextBox::applyColors() {
    QPalette palette = widget()->palette();
    // Base colours the editing area and Text the typed characters.
    palette.setColor(QPalette::Base, toQColor(backColor()));
    palette.setColor(QPalette::Text, toQColor(foreColor()));
    widget()->setPalette(palette);
}

} // namespace vanto
