#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QTimer;

// The help's text, read-only, with a caret that the keyboard moves. Its
// pictures are not kept in the text: there a picture is an object character,
// which a screen reader reads as a stray symbol or as nothing. Each picture
// of the help stands at the start of its caption, the paragraph that is its
// text alternative; it is taken out of the text and drawn above that
// paragraph, at the pixel ratio of the screen it is on, and narrower when
// the window is too narrow for it.
class HelpText : public QTextEdit {
public:
    struct Picture {
        QString source;      // the picture's file, ":/schemes/scheme_part1.svg"
        QSizeF size;         // its size in the text's pixels, as the HTML gives it
        QTextBlock caption;  // the paragraph below it, its text alternative
        qreal captionMargin; // the caption's own margin, above the picture
        QSizeF shown;        // its size as drawn: size, or narrower to fit the window
        QPixmap drawn;       // drawn at shown times the pixel ratio, on first paint
    };

    using QTextEdit::QTextEdit;

    // The help from its HTML: the lists' markers written into the text, the
    // pictures taken out of it.
    void SetHelp(const QString &html);
    const std::vector<Picture> &Pictures() const { return m_pictures; }
    // Where a picture is drawn, in the viewport, on whole device pixels.
    QRectF PictureRect(const Picture &picture) const;
    // Items that its context menu offers after Qt's own (Copy, Select All).
    void SetMenuActions(const QList<QAction *> &actions) { m_menuActions = actions; }
    // Items made anew each time the menu opens, after those, owned by the
    // menu given; none where empty.
    void SetMenuItems(std::function<QList<QAction *>(QObject *menu)> items) { m_menuItems = std::move(items); }
    // The line of the text, as laid out, that holds the caret.
    QString LineAtCaret() const;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The Menu key and Shift+F10 open the context menu, which the window
    // systems do not all do. Ctrl+Home and Ctrl+End read their line.
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void TakeOutPictures();
    void FitPictures();
    // After Ctrl+Home or Ctrl+End: tells the line at the caret to a screen
    // reader that will have heard the move as one of Home or End alone.
    void tellLineIfCtrlLetGo();
    // The context menu at a place of the viewport, unless it is open; made
    // each time it opens.
    void showMenu(const QPoint &at, bool byKeyboard);

    std::vector<Picture> m_pictures;
    QList<QAction *> m_menuActions;
    std::function<QList<QAction *>(QObject *menu)> m_menuItems;
    QPointer<QMenu> m_menu;
    QTimer *m_lineCheck = nullptr; // the look at Ctrl after the move
    int m_lineCheckPosition = 0;   // where the move took the caret
};
