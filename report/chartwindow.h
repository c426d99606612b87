#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QChart;
class QAction;
class QChartView;
class QCheckBox;
class QPushButton;

// The chart window of one exercise window: non-modal, transient for that
// window (a dialog-type window, so that the X window manager is told so),
// opened beside it inside the screen's available area, large enough for the
// legend of nine cables where the screen allows, never over it where the
// screen can hold both (the exercise window moves aside where the chart has
// no room beside it as it stands: PlacedBeside), hidden while that window is
// hidden and shown again with it. It follows its log while it exists.
// Ctrl+C copies the chart as an image, "Сохранить изображение…" writes it
// as PNG; Escape and the close button hide it. The
// Part I chart offers a logarithmic frequency axis ("Логарифмическая шкала
// частот", Ctrl+L, also a check box beside the button), kept as long as the
// window lives.

namespace report {

class MeasurementLog;

class ChartWindow : public QDialog {
    Q_OBJECT

public:
    // The log outlives the window; exerciseWindow may be null (a free window).
    ChartWindow(const MeasurementLog &log, QWidget *exerciseWindow);

    QChartView *View() const { return m_view; }
    QChart *Chart() const;
    QPushButton *SaveButton() const { return m_saveButton; }
    // Part I only: the frequency axis's scale, as an action (in the chart's
    // context menu, with its key) and as a check box; nullptr in Part II.
    QAction *LogarithmicAction() const { return m_logarithmic; }
    QCheckBox *LogarithmicBox() const { return m_logarithmicBox; }

    // Shows the window, or raises it when it is open, and gives it the keyboard.
    void Open();
    // The chart as shown, at the screen's pixel density.
    QImage Image() const;
    void CopyImage();
    // Asks for a file through a save dialog (ChooseSavePath), then writes the
    // PNG there; a success is spoken to a screen reader ("Изображение
    // сохранено: " and the file name).
    void SaveImage();
    // Writes the PNG to path atomically; on failure shows a message with the
    // path and the reason, leaves no file, and returns false.
    bool SaveImageTo(const QString &path);
    // Escape hides the window, as the close button does.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Its texts in the interface's language; on a change of the language its
    // chart's follow.
    void retranslate();
    void refresh();
    void setLogarithmic(bool on);
    // Escape or a close request: hidden, the keyboard back to the exercise
    // window (that of the modal run) if it was here.
    void hideAndGiveKeyboardBack();
    // The smallest the window may be at this width, with the legend of nine
    // cables and the notes of the log as it is now, and that made its minimum.
    QSize leastSize(int width) const;
    void fitMinimum();

    const MeasurementLog &m_log;
    QWidget *const m_exerciseWindow;
    QChartView *m_view = nullptr;
    QPushButton *m_saveButton = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_logarithmic = nullptr;
    QCheckBox *m_logarithmicBox = nullptr;
    // Open when the exercise window was hidden, so it comes back with it.
    bool m_showWithExerciseWindow = false;
    // Placed beside the exercise window at its first opening.
    bool m_placed = false;
    // Around the chart: the layout's margins and the button row.
    QSize m_chrome;
};

} // namespace report
