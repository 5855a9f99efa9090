#include "pm/qt/file_dialog_service.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "pm/files.h"
#include "pm/qt/program_icon.h"
#include "pm/services.h"

namespace pm::qt {

namespace {

struct StartPlace {
    QString directory;
    QString pattern;
};

// Where a field without a directory starts: the program's folder, which the
// bar never makes current.
QString ProgramFolder() {
    if (!pm::services().files) return QDir::currentPath();
    return QString::fromStdString(DosQueryProgramDir());
}

// "/home/me/sounds/*.WAV" -> the directory and the pattern; a field without
// a directory starts in the program's folder.
StartPlace SplitFullFile(const std::string& fullFile) {
    const QString field = QString::fromStdString(fullFile);
    const qsizetype slash = field.lastIndexOf('/');
    StartPlace place{slash < 0 ? ProgramFolder() : field.left(slash + 1), field.mid(slash + 1)};
    if (place.directory.isEmpty()) place.directory = QStringLiteral("/");
    return place;
}

// "*.WAV" -> "*.[wW][aA][vV]": the desktop's own file dialogs (GTK's, the
// portal's) match patterns case-sensitively, and bell.wav is a .WAV file too.
QString CaseBlindPattern(const QString& pattern) {
    QString blind;
    for (const QChar c : pattern) {
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        if (lower == upper) {
            blind += c;
        } else {
            blind += QLatin1Char('[') + lower + upper + QLatin1Char(']');
        }
    }
    return blind;
}

}  // namespace

HWND FileDialogService::fileDlg(HWND, HWND owner, FILEDLG& record) {
    const StartPlace start = SplitFullFile(record.szFullFile);
    const bool saving = (record.fl & FDS_SAVEAS_DIALOG) != 0;
    QFileDialog dialog(QApplication::activeModalWidget(), QString::fromStdString(record.pszTitle), start.directory);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setWindowIcon(ProgramIcon());
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Patterns match whatever the case, as the program's .WAV and .BMP expect;
    // the filter is shown as the program wrote it.
    if (!start.pattern.isEmpty()) {
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilter(start.pattern + QStringLiteral(" (") + CaseBlindPattern(start.pattern) + QLatin1Char(')'));
    }

    record.lReturn = LONG(DID_CANCEL);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const std::string chosen = dialog.selectedFiles().constFirst().toStdString();
        // A path the record cannot hold whole is no choice at all.
        if (chosen.size() < CCHMAXPATH) {
            record.szFullFile = chosen;
            record.lReturn = LONG(DID_OK);
        }
    }
    return owner != NULLHANDLE ? owner : HWND_DESKTOP;
}

}  // namespace pm::qt
