#include "helpwindow.h"

#include "helptext.h"

#include "platform/accessibility.h"
#include "platform/fonts.h"
#include "platform/placement.h"
#include "platform/translations.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QAbstractTextDocumentLayout>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <vector>

namespace {
QPointer<HelpWindow> helpWindow;

std::map<QString, std::function<QString()>> &Inserts()
{
    static std::map<QString, std::function<QString()>> inserts;
    return inserts;
}

std::function<QList<QAction *>(QObject *)> &MenuItems()
{
    static std::function<QList<QAction *>(QObject *)> items;
    return items;
}

} // namespace

QString HelpHtml()
{
    QFile file(CurrentLanguage() == Language::English ? QStringLiteral(":/help/help_en.html")
                                                      : QStringLiteral(":/help/help.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString html = QString::fromUtf8(file.readAll());
    for (const auto &[name, insert] : Inserts())
        html.replace(QStringLiteral("<!-- %1 -->").arg(name), insert ? insert() : QString());
    return html;
}

namespace {

// The help's section that F1 opens in a window (SetHelpSection).
const char HelpSectionProperty[] = "lab14HelpSection";

// F1 pressed in one of the program's windows.
class HelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        const QWidget *window = widget->window();
        // A modal message box or standard dialog, or a drop-down list, keeps the key.
        if (window->isModal() || window->windowType() == Qt::Popup)
            return false;
        const QString section = window->property(HelpSectionProperty).toString();
        if (section.isEmpty())
            ShowHelp();
        else
            ShowHelpAt(section);
        return true;
    }
};
} // namespace

HelpWindow::HelpWindow() : BaseForm(QString(), QSize(640, 600), TitleBar::CloseButton)
{
    // Unlike the exercise windows, the help may be made larger. It opens
    // centred, title bar and frame inside the screen's available area, and
    // smaller where the screen has less room.
    setMinimumSize(360, 240);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QWidget *reference = QApplication::activeWindow();
    setGeometry(PlacedCentred(size(), AvailableArea(reference), FrameMargins(reference)));
    setAutoFillBackground(false);
    setPalette(QApplication::palette());

    // A read-only text edit, not a text browser: a browser is presented to
    // a screen reader as one static label, read by its name only. A text
    // with a caret that the arrow keys move is presented as a text, which a
    // screen reader follows line by line and reads to its end.
    Text = new HelpText(this);
    Text->setReadOnly(true);
    Text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Sized in points, which a screen reader is told with the text: a
    // heading then reads as larger than its paragraphs (a font sized in
    // pixels reads as no size at all). 15 pixels at the usual 96 dpi.
    QFont font = UiFont(Face::SansSerif, 15);
    font.setPointSizeF(15 * 72.0 / 96);
    Text->setFont(font);
    Text->document()->setDocumentMargin(10);
    Text->SetMenuActions({NewLanguageAction(this)});
    Text->SetMenuItems([](QObject *menu) { return MenuItems() ? MenuItems()(menu) : QList<QAction *>(); });
    HelpWindow::Retranslate();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text);
    Text->setFocus();
}

void HelpWindow::Retranslate()
{
    setWindowTitle(tr("Справка"));
    setAccessibleName(windowTitle());
    Text->setAccessibleName(windowTitle());
    Text->setAccessibleDescription(tr("Порядок работы, кнопки, клавиши, сообщения программы, теория и схемы "
                                      "измерения, отчёт и контрольные вопросы. H и Shift+H — следующий и "
                                      "предыдущий заголовок, Escape — закрыть справку"));
    // The other language's text has the same paragraphs in the same order.
    Remake(PlaceNow(), [](int block, bool *same) {
        *same = true;
        return block;
    });
}

void HelpWindow::Reload()
{
    // The program's parts of the text (the variant's section near the top)
    // may have come, gone or changed: the paragraphs alike at the start of
    // the old and the new text and those alike at their end are the same
    // paragraphs. One in between, in the part that changed, is taken to
    // the paragraph as far into the new part, or to its last one; to the
    // first after it when nothing is there any more.
    QStringList before;
    for (QTextBlock block = Text->document()->begin(); block.isValid(); block = block.next())
        before << block.text();
    Remake(PlaceNow(), [&before, this](int block, bool *same) {
        QStringList after;
        for (QTextBlock b = Text->document()->begin(); b.isValid(); b = b.next())
            after << b.text();
        qsizetype head = 0;
        while (head < before.size() && head < after.size() && before[head] == after[head])
            ++head;
        qsizetype tail = 0;
        while (tail < before.size() - head && tail < after.size() - head
               && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        *same = block < head || block >= before.size() - tail;
        if (block < head)
            return block;
        if (block >= before.size() - tail)
            return int(block + after.size() - before.size());
        const qsizetype changed = after.size() - head - tail;
        return int(head + std::min<qsizetype>(block - head, std::max<qsizetype>(changed - 1, 0)));
    });
}

HelpWindow::Place HelpWindow::PlaceNow() const
{
    const QTextCursor caret = Text->textCursor();
    const QTextBlock top = Text->cursorForPosition(QPoint(0, 0)).block();
    return {caret.blockNumber(), caret.positionInBlock(), top.blockNumber(),
            Text->verticalScrollBar()->value() - Text->document()->documentLayout()->blockBoundingRect(top).top()};
}

void HelpWindow::Remake(const Place &place, const std::function<int(int block, bool *same)> &newBlock)
{
    Text->SetHelp(HelpHtml());
    const QTextDocument *document = Text->document();
    const auto blockNumbered = [document](int number) {
        return document->findBlockByNumber(std::clamp(number, 0, document->blockCount() - 1));
    };
    bool same = false;
    const QTextBlock block = blockNumbered(newBlock(place.caretBlock, &same));
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + (same ? std::min(place.caretOffset, block.length() - 1) : 0));
    Text->setTextCursor(cursor);
    const QRectF top = document->documentLayout()->blockBoundingRect(blockNumbered(newBlock(place.topBlock, &same)));
    // The text laid out to its end, so that the scroll bar reaches as far.
    document->documentLayout()->documentSize();
    Text->verticalScrollBar()->setValue(qRound(top.top() + (same ? place.intoTop : 0)));
}

bool HelpWindow::MoveToHeading(bool forward)
{
    const auto step = [forward](const QTextBlock &block) { return forward ? block.next() : block.previous(); };
    QTextBlock block = step(Text->textCursor().block());
    while (block.isValid() && block.blockFormat().headingLevel() == 0)
        block = step(block);
    if (!block.isValid()) {
        Announce(this, forward ? tr("Ниже заголовков нет") : tr("Выше заголовков нет"));
        return false;
    }
    showHeading(block);
    return true;
}

bool HelpWindow::MoveToSection(const QString &id)
{
    for (QTextBlock block = Text->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        // Qt keeps a heading's id as an anchor of its text (Qt 6.4).
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(id)) {
                showHeading(block);
                return true;
            }
        }
    }
    return false;
}

void HelpWindow::showHeading(const QTextBlock &block)
{
    QTextCursor cursor(block);
    Text->setTextCursor(cursor);
    // The heading at the top of the view, with its section below it: the
    // text laid out to its end first, so that the scroll bar reaches there.
    Text->document()->documentLayout()->documentSize();
    Text->verticalScrollBar()->setValue(qRound(Text->document()->documentLayout()->blockBoundingRect(block).top()));
    Text->ensureCursorVisible();
    const QString level = QString::number(block.blockFormat().headingLevel());
    Announce(this, tr("%1, заголовок уровня %2").arg(block.text(), level));
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Close();
        return;
    }
    // The read-only text leaves letters to its window. H is Р in the Russian layout.
    constexpr int CyrillicEr = 0x0420;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_H || event->key() == CyrillicEr)
        && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        MoveToHeading(modifiers == Qt::NoModifier);
        return;
    }
    BaseForm::keyPressEvent(event);
}

void ShowHelp()
{
    if (!helpWindow)
        helpWindow = new HelpWindow;
    // A modal run that began while the help was open disabled it; showing it
    // again during the run makes it a window shown during the run.
    helpWindow->setEnabled(true);
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

void ShowHelpAt(const QString &id)
{
    ShowHelp();
    helpWindow->MoveToSection(id);
}

QString HelpHeading(const QString &id)
{
    const QRegularExpression heading(
        QStringLiteral("<h[1-6][^>]*\\bid=\"%1\"[^>]*>(.*?)</h[1-6]>").arg(QRegularExpression::escape(id)),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = heading.match(HelpHtml());
    return match.hasMatch() ? QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().simplified() : QString();
}

void SetHelpSection(QWidget *window, const QString &id)
{
    window->setProperty(HelpSectionProperty, id.isEmpty() ? QVariant() : QVariant(id));
}

HelpWindow *ExistingHelpWindow()
{
    return helpWindow;
}

void DestroyHelp()
{
    delete helpWindow;
}

void SetHelpInsert(const QString &name, std::function<QString()> html)
{
    Inserts()[name] = std::move(html);
    if (helpWindow)
        helpWindow->Reload();
}

void SetHelpMenuItems(std::function<QList<QAction *>(QObject *menu)> items)
{
    MenuItems() = std::move(items);
}

void InstallHelpKey()
{
    static HelpKey *filter = nullptr;
    if (!filter) {
        filter = new HelpKey(qApp);
        qApp->installEventFilter(filter);
    }
}
