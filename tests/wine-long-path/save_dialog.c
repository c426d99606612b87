/* Windows' save dialog and nothing else, to show that a long path typed into
 * it ends the program under Wine whatever the program asks of the dialog:
 *   save_dialog plain   the least a program can give: the structure's size
 *                       and a buffer of MAX_PATH characters; no owner, no
 *                       flags, no filter
 *   save_dialog lab14   lab14's own set-up: its flags, a buffer of 32768
 *                       characters, a filter and a default suffix
 * Each has a title of its own, by which the script finds its window.
 * Prints the chosen path, "cancelled", or the dialog's extended error code.
 * Not part of lab14: see show.sh. */
#include <windows.h>
#include <commdlg.h>
#include <stdio.h>
#include <wchar.h>

static wchar_t file[32768];

int wmain(int argc, wchar_t **argv)
{
    OPENFILENAMEW dialog = {0};
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrFile = file;
    if (argc > 1 && wcscmp(argv[1], L"lab14") == 0) {
        dialog.nMaxFile = sizeof file / sizeof file[0];
        dialog.lpstrTitle = L"lab14 set-up";
        dialog.lpstrFilter = L"PDF\0*.pdf\0";
        dialog.nFilterIndex = 1;
        dialog.lpstrDefExt = L"pdf";
        dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
    } else {
        dialog.nMaxFile = MAX_PATH;
        dialog.lpstrTitle = L"plain set-up";
    }
    if (GetSaveFileNameW(&dialog))
        wprintf(L"chosen: %ls\n", file);
    else if (CommDlgExtendedError() != 0)
        wprintf(L"failed: 0x%04lx\n", CommDlgExtendedError());
    else
        wprintf(L"cancelled\n");
    return 0;
}
