// How the window tests answer the program's message boxes: a box the test
// expects is recorded and answered; one it does not expect fails it, and so
// do a box shown past RunMessageBox, which no answer reaches, and a save
// dialog that no answer replaces and no step drives; in no case does the
// test wait for a student who is not there. Each case runs as a
// suite of its own in a child run of this program, and the test looks at how
// that run ended and what it said.

#include "uitest.h"

#include "platform/savedialog.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {
// Set in the child run's environment: that run is the suite of the cases.
const char ChildVariable[] = "LAB14_BOXANSWERER_CASES";
} // namespace

// The cases, each a test function of this suite, run alone in a child run.
class BoxCases : public UiTest {
    Q_OBJECT

private slots:
    void expectedBox()
    {
        ShowErrorMessage(QStringLiteral("Ожидаемое сообщение"));
        QCOMPARE(takeBoxes(), QList<ShownBox>{errorBox(QStringLiteral("Ожидаемое сообщение"))});
    }

    void unexpectedBox() { ShowErrorMessage(QStringLiteral("Неожиданное сообщение")); }

    void boxPastRunMessageBox()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Мимо"), QStringLiteral("Показано без RunMessageBox"),
                        QMessageBox::Ok);
        box.exec();
    }

    // A save with no answer set: the real save dialog, which no step drives.
    void saveDialogUnanswered()
    {
        SetSavePathQuestion({});
        QCOMPARE(ChooseSavePath(nullptr, QStringLiteral("Сохранить протокол в PDF"),
                                SuggestedSavePath(QStringLiteral("Протокол ЛР14.pdf")),
                                QStringLiteral("Документ PDF (*.pdf)"), QStringLiteral("pdf")),
                 QString());
    }
};

class TestBoxAnswerer : public QObject {
    Q_OBJECT

private slots:
    void caseEnds_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("said");
        QTest::newRow("expected box") << "expectedBox" << true << "PASS   : BoxCases::expectedBox()";
        QTest::newRow("unexpected box") << "unexpectedBox" << false
                                        << "unexpected message box: \"Ошибка\" \"Неожиданное сообщение\"";
        QTest::newRow("box past RunMessageBox")
            << "boxPastRunMessageBox" << false
            << "a message box shown past RunMessageBox, which no test can answer: [Мимо] Показано без RunMessageBox";
#ifndef Q_OS_WIN // where Windows' own save dialog is no Qt dialog
        QTest::newRow("save dialog unanswered")
            << "saveDialogUnanswered" << false << "a modal dialog the test did not expect: [Сохранить протокол в PDF]";
#endif
    }

    void caseEnds()
    {
        QFETCH(QString, function);
        QFETCH(bool, passes);
        QFETCH(QString, said);

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(ChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {function});
        // A deadline for the child run, not a pause: the wait ends when it does.
        const bool ended = child.waitForFinished(60000);
        if (!ended)
            child.kill();
        // Qt Test writes its log in the program's 8-bit code page: UTF-8 on
        // Linux, and on Windows by the test programs' manifest.
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(ended, qPrintable(QStringLiteral("the case did not end:\n") + output));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2((child.exitCode() == 0) == passes, qPrintable(output));
        QVERIFY2(output.contains(said), qPrintable(output));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    SetUpApplication();
    QLocale::setDefault(QLocale::c());
    if (qEnvironmentVariableIsSet(ChildVariable)) {
        BoxCases cases;
        return QTest::qExec(&cases, argc, argv);
    }
    TestBoxAnswerer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_boxanswerer.moc"
