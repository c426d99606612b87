#include "helpwindow.h"

#include "platform/accessibility.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/placement.h"
#include "platform/translations.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QAbstractTextDocumentLayout>
#include <QMenu>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {
QPointer<HelpWindow> helpWindow;

// Between a picture and its caption, in the text's pixels.
constexpr qreal CaptionGap = 6;

// How long after the caret's move a Ctrl let go may still reach a screen
// reader before the move does, in ms. Orca took in a move 2 to 11 ms after it
// was made; a student holding Ctrl+Home lets Ctrl go later than this.
constexpr int CtrlLetGoMoment = 60;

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

// A list draws its numbers and bullets in the margin, outside the text, so a
// screen reader reading the text never hears them. Each item gets its
// marker as text instead, hanging in the margin where the list drew it.
void WriteListMarkers(QTextDocument &document)
{
    struct Item {
        QTextBlock block;
        QString marker;
        int indent;
    };
    std::vector<Item> items;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (const QTextList *list = block.textList()) {
            const bool numbered = list->format().style() == QTextListFormat::ListDecimal;
            items.push_back(
                {block,
                 numbered ? QString::number(list->itemNumber(block) + 1) + QLatin1Char('.') : QStringLiteral("•"),
                 list->format().indent()});
        }
    }
    const qreal width = document.indentWidth();
    // From the end, so that the positions of the items still to do stay.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        item->block.textList()->remove(item->block);
        QTextCursor cursor(item->block);
        QTextBlockFormat format = item->block.blockFormat();
        format.setIndent(0);
        format.setLeftMargin(item->indent * width);
        format.setTextIndent(-width / 2);
        cursor.setBlockFormat(format);
        cursor.insertText(item->marker + QLatin1Char(' '));
    }
}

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

void HelpText::SetHelp(const QString &html)
{
    // The pictures' captions are blocks of the text being replaced: setting
    // the new text resizes the view, which would fit them again.
    m_pictures.clear();
    setHtml(html);
    // The edits below, and the pictures' margins set again as the window's
    // width changes, are nothing to undo.
    document()->setUndoRedoEnabled(false);
    WriteListMarkers(*document());
    TakeOutPictures();
}

void HelpText::TakeOutPictures()
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextBlock::iterator first = block.begin();
        if (first.atEnd() || !first.fragment().charFormat().isImageFormat())
            continue;
        const QTextImageFormat image = first.fragment().charFormat().toImageFormat();
        // The picture and the line break after it go; the caption stays.
        QTextCursor cursor(block);
        const QString text = block.text();
        cursor.setPosition(block.position() + (text.size() > 1 && text.at(1) == QChar::LineSeparator ? 2 : 1),
                           QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // A picture that cannot be read leaves its caption alone, with no
        // room kept for it.
        const QSize natural = PictureSize(image.name());
        if (natural.isEmpty())
            continue;
        const QSizeF size(image.hasProperty(QTextFormat::ImageWidth) ? image.width() : natural.width(),
                          image.hasProperty(QTextFormat::ImageHeight) ? image.height() : natural.height());
        m_pictures.push_back({image.name(), size, block, block.blockFormat().topMargin(), QSizeF(), QPixmap()});
    }
    FitPictures();
}

// The room above each caption holds its picture, as wide as it is or as the
// text is.
void HelpText::FitPictures()
{
    const qreal width = document()->textWidth() - 2 * document()->documentMargin();
    for (Picture &picture : m_pictures) {
        const QSizeF shown =
            width > 0 && picture.size.width() > width ? picture.size * (width / picture.size.width()) : picture.size;
        if (shown == picture.shown)
            continue;
        // The text laid out to its end first: a block format changed while
        // Qt still lays out the text in steps, as after a change of width,
        // leaves the blocks before it without lines.
        document()->documentLayout()->documentSize();
        picture.shown = shown;
        QTextBlockFormat format = picture.caption.blockFormat();
        format.setTopMargin(picture.captionMargin + shown.height() + CaptionGap);
        QTextCursor(picture.caption).setBlockFormat(format);
    }
}

QRectF HelpText::PictureRect(const Picture &picture) const
{
    const QRectF caption = document()->documentLayout()->blockBoundingRect(picture.caption);
    const QPointF inText(caption.left() + (caption.width() - picture.shown.width()) / 2,
                         caption.top() - CaptionGap - picture.shown.height());
    const QPointF inView = inText - QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const qreal ratio = viewport()->devicePixelRatioF();
    return {QPointF(std::round(inView.x() * ratio) / ratio, std::round(inView.y() * ratio) / ratio), picture.shown};
}

void HelpText::paintEvent(QPaintEvent *event)
{
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    const qreal ratio = viewport()->devicePixelRatioF();
    for (Picture &picture : m_pictures) {
        const QRectF rect = PictureRect(picture);
        if (!rect.intersects(event->rect()))
            continue;
        // Drawn from its vector shapes at the screen's pixels, one to one:
        // sharp at 200 % as at 100 %, and again when the window moves to a
        // screen of another scale.
        const QSize pixels = (picture.shown * ratio).toSize();
        if (picture.drawn.size() != pixels || picture.drawn.devicePixelRatio() != ratio) {
            picture.drawn = QPixmap::fromImage(ReadPicture(picture.source, pixels));
            picture.drawn.setDevicePixelRatio(ratio);
        }
        painter.drawPixmap(rect.topLeft(), picture.drawn);
    }
}

void HelpText::contextMenuEvent(QContextMenuEvent *event)
{
    showMenu(event->pos(), event->reason() == QContextMenuEvent::Keyboard);
}

void HelpText::keyPressEvent(QKeyEvent *event)
{
    if (IsMenuKey(event)) {
        showMenu(cursorRect().center(), true);
        return;
    }
    const bool toStartOrEnd = (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)
                              && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    QTextEdit::keyPressEvent(event);
    if (toStartOrEnd)
        tellLineIfCtrlLetGo();
}

// A screen reader reads the line Ctrl+Home or Ctrl+End leads to, and for
// Home or End alone the character at the caret. It tells the two apart by
// the keys it has heard by the time it takes in the caret's move: a key
// reaches the program only after the screen reader has heard it, and the
// screen reader takes in the move a moment after the program made it. A Ctrl
// let go by then, as in a quick Ctrl+Home, makes the move Home's, and Orca
// said «Л» for the first line. The line is told here then: when Ctrl is up
// as the program moves the caret, and when it goes up within that moment.
void HelpText::tellLineIfCtrlLetGo()
{
    const auto ctrlUp = [] { return !(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier); };
    if (ctrlUp()) {
        Announce(window(), LineAtCaret());
        return;
    }
    if (!m_lineCheck) {
        m_lineCheck = new QTimer(this);
        m_lineCheck->setObjectName(QStringLiteral("lab14-line-check"));
        m_lineCheck->setSingleShot(true);
        m_lineCheck->setInterval(CtrlLetGoMoment);
        connect(m_lineCheck, &QTimer::timeout, this, [this, ctrlUp] {
            if (ctrlUp() && textCursor().position() == m_lineCheckPosition)
                Announce(window(), LineAtCaret());
        });
    }
    m_lineCheckPosition = textCursor().position();
    m_lineCheck->start();
}

QString HelpText::LineAtCaret() const
{
    const QTextCursor caret = textCursor();
    const QTextBlock block = caret.block();
    const QTextLine line = block.layout() ? block.layout()->lineForTextPosition(caret.positionInBlock()) : QTextLine();
    return (line.isValid() ? block.text().mid(line.textStart(), line.textLength()) : block.text()).trimmed();
}

void HelpText::showMenu(const QPoint &at, bool byKeyboard)
{
    if (m_menu && m_menu->isVisible())
        return;
    // Qt's own items, which follow the selection and the language, made
    // anew each time; the menu goes when it closes.
    delete m_menu;
    m_menu = createStandardContextMenu(at);
    connect(m_menu, &QMenu::aboutToHide, m_menu, &QObject::deleteLater);
    if (!m_menuActions.isEmpty()) {
        m_menu->addSeparator();
        m_menu->addActions(m_menuActions);
    }
    if (MenuItems())
        m_menu->addActions(MenuItems()(m_menu));
    PopUpMenu(m_menu, viewport()->mapToGlobal(at), byKeyboard);
}

void HelpText::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    FitPictures();
}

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
