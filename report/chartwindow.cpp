#include "chartwindow.h"

#include "chart.h"
#include "chartdescription.h"
#include "measurements.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/placement.h"
#include "platform/savedialog.h"
#include "storage/atomicsave.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// The smallest chart (SmallestChartWidth wide): as high besides its legend.
constexpr int MinimumBaseHeight = 220;

} // namespace

ChartWindow::ChartWindow(const MeasurementLog &log, QWidget *exerciseWindow)
    : QDialog(exerciseWindow), m_log(log), m_exerciseWindow(exerciseWindow)
{
    setModal(false);
    setSizeGripEnabled(true);
    setFont(UiFont(Face::SansSerif, 13));

    m_view = new QChartView(CreateChart(log), this);
    m_view->setRenderHint(QPainter::Antialiasing);

    m_saveButton = new QPushButton(this);
    m_saveButton->setAutoDefault(false);
    connect(m_saveButton, &QPushButton::clicked, this, Guarded([this] { SaveImage(); }));

    auto *buttons = new QHBoxLayout;
    if (PartOf(log.Kind()).logarithmicScale) {
        // 50, 75 and 100 Hz lie within a few per cent of the linear axis;
        // on the logarithmic one they lie apart.
        m_logarithmicBox = new QCheckBox(this);
        buttons->addWidget(m_logarithmicBox);
        // Tab reaches it before the button to its right.
        setTabOrder(m_logarithmicBox, m_saveButton);
    }
    buttons->addStretch();
    buttons->addWidget(m_saveButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);

    m_copyAction = AddWindowAction(this, QString(), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyImage(); });
    m_saveAction = AddWindowAction(this, QString(), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveImage(); });
    // The same two on the chart's context menu (right button, Menu key).
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_view->addAction(m_copyAction);
    m_view->addAction(m_saveAction);
    if (m_logarithmicBox) {
        // By the key or the menu the check box may be out of sight: a screen
        // reader is told the scale; the check box itself says its state.
        m_logarithmic = AddWindowAction(this, QString(), QKeySequence(Qt::CTRL | Qt::Key_L), [this] {
            setLogarithmic(m_logarithmic->isChecked());
            Announce(this,
                     m_logarithmic->isChecked() ? tr("Логарифмическая шкала частот") : tr("Линейная шкала частот"));
        });
        m_logarithmic->setCheckable(true);
        m_view->addAction(m_logarithmic);
        m_logarithmicBox->setToolTip(m_logarithmic->shortcut().toString(QKeySequence::NativeText));
        connect(m_logarithmicBox, &QCheckBox::toggled, this, [this](bool on) { setLogarithmic(on); });
    }
    retranslate();

    // Room for the chart of nine cables with its legend; a smaller screen
    // makes it smaller (Open).
    const QMargins margins = layout->contentsMargins();
    m_chrome = QSize(margins.left() + margins.right(),
                     margins.top() + margins.bottom() + m_saveButton->sizeHint().height() + layout->spacing());
    resize(ChartSizeFor(WidestLegend(log.Kind()), ChartLayoutSize.width(), ChartLayoutSize.height()).toSize()
           + m_chrome);

    connect(&log, &MeasurementLog::Changed, this, &ChartWindow::refresh);
    refresh();
    if (exerciseWindow)
        exerciseWindow->installEventFilter(this);
}

QChart *ChartWindow::Chart() const
{
    return m_view->chart();
}

void ChartWindow::Open()
{
    m_showWithExerciseWindow = false;
    // The first time beside its exercise window, which moves where the
    // screen has no room for the chart beside it as it stands; later where
    // the student left them.
    if (!m_placed) {
        m_placed = true;
        const QWidget *reference = m_exerciseWindow ? m_exerciseWindow : this;
        const QRect area = AvailableArea(reference);
        const QMargins frame = FrameMargins(m_exerciseWindow);
        if (m_exerciseWindow) {
            const QRect anchor = m_exerciseWindow->frameGeometry();
            const BesidePlacement placed = PlacedBeside(anchor, size(), leastSize(width()), area, frame);
            if (placed.anchorFrame != anchor)
                m_exerciseWindow->move(placed.anchorFrame.topLeft());
            setGeometry(placed.client);
        } else {
            setGeometry(PlacedCentred(size(), area, frame));
        }
    }
    show();
    raise();
    activateWindow();
}

QImage ChartWindow::Image() const
{
    return m_view->grab().toImage();
}

void ChartWindow::CopyImage()
{
    QGuiApplication::clipboard()->setImage(Image());
}

void ChartWindow::SaveImage()
{
    const QString suggested = SuggestedSavePath(windowTitle() + QStringLiteral(".png"));
    const QString path = ChooseSavePath(this, tr("Сохранить изображение"), suggested, tr("Изображение PNG (*.png)"),
                                        QStringLiteral("png"));
    if (!path.isEmpty() && SaveImageTo(path))
        AnnounceSaved(this, tr("Изображение сохранено"), path);
}

bool ChartWindow::SaveImageTo(const QString &path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const QString failure =
        Image().save(&buffer, "PNG") ? SaveAtomically(path, png) : tr("изображение не удалось построить");
    if (failure.isEmpty())
        return true;
    ShowErrorMessage(
        tr("Не удалось сохранить изображение в файл «%1»: %2.").arg(QDir::toNativeSeparators(path), failure));
    return false;
}

bool ChartWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_exerciseWindow && !event->spontaneous()) {
        if (event->type() == QEvent::Hide) {
            m_showWithExerciseWindow = isVisible();
            hide();
        } else if (event->type() == QEvent::Show && m_showWithExerciseWindow) {
            m_showWithExerciseWindow = false;
            show();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ChartWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        RetranslateChart(Chart(), m_log);
        refresh();
    }
    QDialog::changeEvent(event);
}

void ChartWindow::retranslate()
{
    const QString caption = PartText(PartOf(m_log.Kind()).chartCaption);
    setWindowTitle(caption);
    setAccessibleName(caption);
    m_view->setAccessibleName(caption);
    m_saveButton->setText(tr("Сохранить изображение…"));
    m_copyAction->setText(tr("Копировать изображение"));
    m_saveAction->setText(m_saveButton->text());
    if (m_logarithmicBox) {
        m_logarithmicBox->setText(tr("Логарифмическая шкала частот"));
        m_logarithmic->setText(m_logarithmicBox->text());
    }
}

void ChartWindow::closeEvent(QCloseEvent *event)
{
    // Like every window of the program: while a modal run has it disabled,
    // a close request changes nothing; otherwise it hides the window, which
    // is not closed (see BaseForm::Close).
    event->ignore();
    if (isEnabled())
        hideAndGiveKeyboardBack();
}

void ChartWindow::reject()
{
    // Escape: hidden, not closed, as by the close button.
    hideAndGiveKeyboardBack();
}

void ChartWindow::hideAndGiveKeyboardBack()
{
    // Also where no window manager gives it back, or the exercise window was
    // moved aside from under the pointer.
    const bool active = isActiveWindow();
    hide();
    if (active)
        BaseForm::GiveKeyboardBack(m_exerciseWindow);
}

QSize ChartWindow::leastSize(int width) const
{
    const QSize view(
        SmallestChartWidth,
        int(std::ceil(ChartSizeFor(WidestLegend(m_log.Kind()), std::max(SmallestChartWidth, width - m_chrome.width()),
                                   MinimumBaseHeight, CoincidenceNotes(m_log))
                          .height())));
    return view + m_chrome;
}

void ChartWindow::fitMinimum()
{
    // However small the student makes it, a legend of nine cables fits beside
    // a plot of some height at the window's width, as far as the screen allows.
    const QRect area = AvailableArea(m_exerciseWindow ? m_exerciseWindow : this);
    const QSize room = FittedSize(area.size(), area, FrameMargins(this));
    const QSize least = leastSize(width()).boundedTo(room) - m_chrome;
    if (m_view->minimumSize() != least)
        m_view->setMinimumSize(least);
}

void ChartWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitMinimum();
}

void ChartWindow::setLogarithmic(bool on)
{
    m_logarithmic->setChecked(on);
    m_logarithmicBox->setChecked(on);
    SetFrequencyScale(Chart(), m_log, on ? FrequencyScale::Logarithmic : FrequencyScale::Linear);
}

void ChartWindow::refresh()
{
    UpdateChart(m_view->chart(), m_log);
    fitMinimum();
    // The plot alone carries the description: a screen reader speaks it
    // once when the window opens, where the focus lands, and again on
    // "where am I" there (a description of the window as well was spoken
    // first and then again for the plot).
    m_view->setAccessibleDescription(ChartDescription(m_log));
}

} // namespace report
