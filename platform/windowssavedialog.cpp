// The save dialog on Windows: the system's own, called directly (Qt's
// QFileDialog would write its settings into the registry when it is
// destroyed), with the program blocked while it is open as under Qt's
// application-modal dialog on Linux.

#include "savedialog.h"

#include "storage/failure.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <qt_windows.h>
#include <commdlg.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// "Документ PDF (*.pdf)": "*.pdf".
QString FilterPattern(const QString &filter)
{
    return filter.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
}

// While the system's save dialog is open: the program's other windows, which
// the dialog leaves usable (it disables only its owner), disabled as
// Windows disables them, so that the program is as blocked as under Qt's
// application-modal dialog on Linux: no second dialog from the chart
// window's Ctrl+S, no help, no other exercise window. Enabled again when the
// dialog has closed.
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(HWND owner)
    {
        std::vector<HWND> windows;
        EnumThreadWindows(GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(&windows));
        for (HWND window : windows) {
            if (window != owner && IsWindowVisible(window) && IsWindowEnabled(window)) {
                EnableWindow(window, FALSE);
                m_disabled.push_back(window);
            }
        }
    }
    ~OtherWindowsDisabled()
    {
        for (HWND window : m_disabled)
            if (IsWindow(window))
                EnableWindow(window, TRUE);
    }
    OtherWindowsDisabled(const OtherWindowsDisabled &) = delete;
    OtherWindowsDisabled &operator=(const OtherWindowsDisabled &) = delete;

private:
    static BOOL CALLBACK Collect(HWND window, LPARAM windows)
    {
        reinterpret_cast<std::vector<HWND> *>(windows)->push_back(window);
        return TRUE;
    }

    std::vector<HWND> m_disabled;
};

} // namespace

QString AskForSavePath(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                       const QString &suffix)
{
    std::wstring file(32768, L'\0');
    const std::wstring start = QDir::toNativeSeparators(suggested).toStdWString();
    start.copy(file.data(), std::min(start.size(), file.size() - 1));
    const std::wstring title = caption.toStdWString();
    const std::wstring extension = suffix.toStdWString();
    std::wstring filters = FilterName(filter).toStdWString() + L'\0' + FilterPattern(filter).toStdWString() + L'\0';
    filters += L'\0';

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
    dialog.lpstrFilter = filters.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = DWORD(file.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = extension.c_str();
    // No question about an existing file (ChooseSavePath asks it), no
    // change of the working folder, no entry in the recent documents.
    dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
    BOOL chosen;
    {
        const OtherWindowsDisabled blocked(dialog.hwndOwner);
        chosen = GetSaveFileNameW(&dialog);
    }
    if (!chosen) {
        if (const DWORD error = CommDlgExtendedError(); error != 0)
            throw std::runtime_error(SaveDialogFailure(error, QFileInfo(suggested).fileName()).toStdString());
        return QString();
    }
    return QDir::fromNativeSeparators(QString::fromWCharArray(file.c_str()));
}
