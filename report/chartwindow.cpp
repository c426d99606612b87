#include "chartwindow.h"

#include "chart.h"
#include "measurements.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/savefile.h"

#include <QAction>
#include <QBuffer>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace report {

namespace {

QString AskForPath(QWidget *parent, const QString &suggestedPath)
{
    return AskForSavePath(parent, QStringLiteral("Сохранить изображение"), suggestedPath,
                          QStringLiteral("Изображение PNG (*.png)"), QStringLiteral("png"));
}

ChartWindow::PathQuestion &CurrentPathQuestion()
{
    static ChartWindow::PathQuestion question = AskForPath;
    return question;
}

} // namespace

ChartWindow::ChartWindow(const MeasurementLog &log, QWidget *exerciseWindow)
    : QDialog(exerciseWindow), m_log(log), m_exerciseWindow(exerciseWindow)
{
    const QString caption = ChartCaption(log.Kind());
    setWindowTitle(caption);
    setAccessibleName(caption);
    setModal(false);
    setSizeGripEnabled(true);
    setFont(UiFont(Face::SansSerif, 13));

    m_view = new QChartView(CreateChart(log), this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(360, 240);
    m_view->setAccessibleName(caption);

    m_saveButton = new QPushButton(QStringLiteral("Сохранить изображение…"), this);
    m_saveButton->setAutoDefault(false);
    connect(m_saveButton, &QPushButton::clicked, this, Guarded([this] { SaveImage(); }));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_saveButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    resize(ChartLayoutSize.toSize() + QSize(0, m_saveButton->sizeHint().height() + layout->spacing()));

    QAction *copy = AddWindowAction(this, QStringLiteral("Копировать изображение"),
                                    QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyImage(); });
    QAction *save = AddWindowAction(this, QStringLiteral("Сохранить изображение…"),
                                    QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveImage(); });
    // The same two on the chart's context menu (right button, Menu key).
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_view->addAction(copy);
    m_view->addAction(save);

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
    const QString path = ChooseSavePath(this, suggested, CurrentPathQuestion());
    if (!path.isEmpty() && SaveImageTo(path))
        AnnounceSaved(this, QStringLiteral("Изображение сохранено"), path);
}

bool ChartWindow::SaveImageTo(const QString &path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const QString failure = Image().save(&buffer, "PNG") ? SaveAtomically(path, png)
                                                         : QStringLiteral("изображение не удалось построить");
    if (failure.isEmpty())
        return true;
    ShowErrorMessage(QStringLiteral("Не удалось сохранить изображение в файл «%1»: %2.")
                         .arg(QDir::toNativeSeparators(path), failure));
    return false;
}

void ChartWindow::SetPathQuestion(PathQuestion question)
{
    CurrentPathQuestion() = question ? std::move(question) : PathQuestion(AskForPath);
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

void ChartWindow::closeEvent(QCloseEvent *event)
{
    // Like every window of the program: while a modal run has it disabled,
    // a close request changes nothing.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ChartWindow::refresh()
{
    UpdateChart(m_view->chart(), m_log);
    const QString description = ChartDescription(m_log);
    setAccessibleDescription(description);
    m_view->setAccessibleDescription(description);
}

} // namespace report
