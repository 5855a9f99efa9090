// The real QFileDialog behind WinFileDlg (how each chooser uses the one
// remembered folder is tests/shell/remembered_folder_test.cpp).
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>

#include "pm/qt/file_dialog_service.h"
#include "pm/services.h"
#include "support/dialog_driver.h"
#include "support/temp_folder.h"

namespace pennant {
namespace {

// Runs the service against a real folder holding one sound file, with the record a caller would
// fill in for choosing a chime.
class QtFileDialogTest : public testing::Test {
  protected:
    QtFileDialogTest() {
        test::WriteWholeFile(folder / "BELL.WAV", "RIFF");
        record.fl = FDS_OPEN_DIALOG | FDS_CENTER;
        record.pszTitle = "Pennant - Find a Hourly Chime .WAV file";
        // One field does two jobs: going in it holds the start folder and the pattern, coming out
        // the full path of the chosen file.
        record.szFullFile = folder / "*.WAV";
    }
    test::TempFolder folder;
    test::DialogDriver driver;
    pm::qt::FileDialogService service;
    FILEDLG record;
};

TEST_F(QtFileDialogTest, StartsInTheRecordsDirectoryAndReturnsTheChosenFile) {
    const std::string bell = folder / "BELL.WAV";
    // Queued first, because fileDlg does not return until the dialog has been closed.
    driver.onNextModal([&](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle().toStdString(), record.pszTitle);
        // Compared in canonical form, since the temporary folder may be reached through a symbolic
        // link and the two spellings could then differ.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(),
                  QDir(QString::fromStdString(folder.path())).canonicalPath());
        EXPECT_TRUE(dialog->nameFilters().join(' ').contains("*.WAV"));
        dialog->selectFile(QString::fromStdString(bell));
        // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();  // as the Open button does
    });
    EXPECT_NE(service.fileDlg(HWND_DESKTOP, NULLHANDLE, record), NULLHANDLE);
    EXPECT_EQ(record.lReturn, LONG(DID_OK));
    EXPECT_EQ(QDir(QString::fromStdString(record.szFullFile)).canonicalPath(),
              QDir(QString::fromStdString(bell)).canonicalPath());
}

// What a desktop's own file dialog is handed must find bell.wav by "*.WAV"
// even where it matches patterns case-sensitively.
TEST_F(QtFileDialogTest, PatternFindsTheTypeInAnyCase) {
    QStringList patterns;
    driver.onNextModal([&](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        for (const QString& filter : dialog->nameFilters()) {
            const qsizetype open = filter.indexOf('(');
            // Takes what stands between the brackets and splits it at the spaces: "WAV (*.WAV
            // *.wav)" has them at 4 and 16, so mid(5, 11) yields the two patterns.
            patterns += filter.mid(open + 1, filter.lastIndexOf(')') - open - 1).split(' ', Qt::SkipEmptyParts);
        }
        dialog->reject();
    });
    service.fileDlg(HWND_DESKTOP, NULLHANDLE, record);
    ASSERT_FALSE(patterns.isEmpty());
    const auto matched = [&](const char* name) {
        for (const QString& pattern : patterns) {
            // With flags of 0 fnmatch tells upper from lower case, so "*.WAV" alone would not
            // match bell.wav.
            if (fnmatch(pattern.toUtf8().constData(), name, 0) == 0) return true;
        }
        return false;
    };
    EXPECT_TRUE(matched("BELL.WAV"));
    EXPECT_TRUE(matched("bell.wav"));
    // Mixed case, so listing an all-capitals and an all-small pattern would not be enough.
    EXPECT_TRUE(matched("Gong.Wav"));
    // Guards against a catch-all pattern, which would pass the three checks above.
    EXPECT_FALSE(matched("notes.txt"));
}

TEST_F(QtFileDialogTest, CancelLeavesTheRecordsFileField) {
    // Copied before the call, which gets the record itself and could change the field.
    const std::string before = record.szFullFile;
    driver.onNextModal([](QWidget* window) { qobject_cast<QDialog*>(window)->reject(); });
    service.fileDlg(HWND_DESKTOP, NULLHANDLE, record);
    EXPECT_EQ(record.lReturn, LONG(DID_CANCEL));
    EXPECT_EQ(record.szFullFile, before);
}

}  // namespace
}  // namespace pennant
