#include "helptext.h"

#include "platform/accessibility.h"
#include "platform/pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextList>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Between a picture and its caption, in the text's pixels.
constexpr qreal CaptionGap = 6;

// How long after the caret's move a Ctrl let go may still reach a screen
// reader before the move does, in ms. Orca took in a move 2 to 11 ms after it
// was made; a student holding Ctrl+Home lets Ctrl go later than this.
constexpr int CtrlLetGoMoment = 60;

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
    if (m_menuItems)
        m_menu->addActions(m_menuItems(m_menu));
    PopUpMenu(m_menu, viewport()->mapToGlobal(at), byKeyboard);
}

void HelpText::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    FitPictures();
}
