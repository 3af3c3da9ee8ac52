// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/support/save_dialog_driver.h"

#include "tests/support/folder_files.h"
#include "tests/support/gui_waits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

// The program's name as the pictures' names start with it.
QString programInNames() {
    return QCoreApplication::applicationName().toLower();
}

QMessageBox *exposedMessageBox() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box != nullptr && box->windowHandle() != nullptr && box->windowHandle()->isExposed()
               ? box
               : nullptr;
}

QFileDialog *exposedFileDialog() {
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->windowHandle() != nullptr &&
                   dialog->windowHandle()->isExposed()
               ? dialog
               : nullptr;
}

DialogSeen readDialog(const QFileDialog *dialog) {
    const auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const auto *label = dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel"));
    return {true,
            dialog->windowTitle(),
            name != nullptr ? name->text() : QString(),
            QDir(dialog->directory()).absolutePath(),
            dialog->selectedNameFilter(),
            label != nullptr ? label->text() : QString()};
}

// Clicks `button` once the poll that asks for it has returned: the click may
// open a modal box or dialog, whose event loop would otherwise run inside the
// poll, which Qt then calls no more.
void clickLater(QAbstractButton *button) {
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

} // namespace

SaveSeen saveThroughDialog(const std::function<void()> &openDialog, const QString &path,
                           const QString &what, const std::function<void(bool)> &aroundTheSave) {
    const auto around = [&aroundTheSave](bool saving) {
        if (aroundTheSave) {
            aroundTheSave(saving);
        }
    };
    SaveSeen seen;
    // The dialog is read once it is on the screen, and the name typed once
    // it is the active window, so that the keys reach a name box with the
    // focus: typed into one without, the dialog keeps selected each folder
    // of the path that it selected on the way ("/tmp", ...), and Enter
    // opens that folder instead of saving. It is saved (Enter) once the
    // dialog takes the name typed, alone, as the file to save and its Save
    // button is enabled; on a busy machine the dialog may still be reading
    // its folder after it shows.
    QPointer<QFileDialog> first;
    bool typed = false;
    bool saved = false;
    const auto handle = [&seen, &path, &typed, &saved, &first, &around] {
        if (QMessageBox *box = exposedMessageBox()) {
            // "… already exists. Do you want to replace it?", asked by the
            // dialog or by the program.
            if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
                if (!yes->property("answered").toBool()) {
                    yes->setProperty("answered", true);
                    seen.replaceQuestions << box->text();
                }
                clickLater(yes);
                return false;
            }
            if (!seen.box.shown) {
                around(false);
                seen.box = {true, box->isModal(), box->windowTitle(), box->text(), box->icon(),
                            {},   box->size()};
                saveScreenshotIfAsked(box, QStringLiteral("%1_save_failed_%2_percent")
                                               .arg(programInNames())
                                               .arg(qRound(box->devicePixelRatioF() * 100)));
                clickLater(box->buttons().constFirst());
            }
            return false;
        }
        QFileDialog *dialog = exposedFileDialog();
        if (dialog == nullptr) {
            return false;
        }
        if (saved) {
            // The dialog once more, after a failed save.
            if (first.isNull() && seen.box.shown) {
                seen.reopened = readDialog(dialog);
                saveScreenshotIfAsked(dialog, QStringLiteral("%1_save_dialog_again_%2_percent")
                                                  .arg(programInNames())
                                                  .arg(qRound(dialog->devicePixelRatioF() * 100)));
                QTest::keyClick(dialog, Qt::Key_Escape);
                return true;
            }
            return false;
        }
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!typed) {
            first = dialog;
            seen.dialog = readDialog(dialog);
            saveScreenshotIfAsked(dialog, QStringLiteral("%1_save_dialog_%2_percent")
                                              .arg(programInNames())
                                              .arg(qRound(dialog->devicePixelRatioF() * 100)));
            if (path.isEmpty() || name == nullptr) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return true;
            }
            if (!dialog->isActiveWindow()) {
                return false;
            }
            // The completer's popup, listing the folder's files, would take
            // Enter.
            name->setCompleter(nullptr);
            retypeText(name, path);
            typed = true;
            return false;
        }
        const QStringList files = dialog->selectedFiles();
        const QString file = QDir::fromNativeSeparators(path);
        const bool takesTheName = files.size() == 1 && files.first().startsWith(file.trimmed());
        if (name->text() != path || !name->hasFocus() || !takesTheName) {
            retypeText(name, path);
            return false;
        }
        // The dialog's accepting button ("保存").
        const QPushButton *save = nullptr;
        if (const auto *buttons = dialog->findChild<QDialogButtonBox *>()) {
            for (const QAbstractButton *button : buttons->buttons()) {
                if (buttons->buttonRole(const_cast<QAbstractButton *>(button)) ==
                    QDialogButtonBox::AcceptRole) {
                    save = qobject_cast<const QPushButton *>(button);
                }
            }
        }
        if (save == nullptr || !save->isEnabled()) {
            return false;
        }
        QTimer::singleShot(0, name, [name, &around] {
            around(true);
            QTest::keyClick(name, Qt::Key_Return);
        });
        saved = true;
        return false;
    };
    runWhilePolling(
        openDialog, handle, [] { return QApplication::activeModalWidget() == nullptr; }, what);
    around(false);
    return seen;
}

FileSizeLimit::FileSizeLimit(qint64 bytes) : bytes_(bytes) {
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

FileSizeLimit::~FileSizeLimit() {
    apply(false);
}

bool FileSizeLimit::available() {
#ifdef Q_OS_UNIX
    return true;
#else
    return false;
#endif
}

std::function<void(bool)> FileSizeLimit::aroundTheSave() {
    return [this](bool saving) { apply(saving); };
}

void FileSizeLimit::apply(bool saving) {
#ifdef Q_OS_UNIX
    if (saving && bytes_ >= 0 && !lowered_) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        was_ = static_cast<qint64>(limit.rlim_cur);
        limit.rlim_cur = static_cast<rlim_t>(bytes_);
        lowered_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    } else if (!saving && lowered_) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(was_);
        setrlimit(RLIMIT_FSIZE, &limit);
        lowered_ = false;
    }
#else
    Q_UNUSED(saving);
#endif
}

FailedSaveFolder::FailedSaveFolder(const QString &fault, bool existing, const QString &fileName,
                                   const QString &plainName, const QByteArray &old)
    : old_(old), notAFolder_(fault == QLatin1String("not a folder")) {
    const QDir folder(work_.path());
    target_ = folder.filePath(fileName);
    if (notAFolder_) {
        // A folder that cannot be written, whoever runs the test: its name
        // is that of a plain file.
        kept_ = folder.filePath(plainName);
        target_ = QDir(kept_).filePath(fileName);
    } else if (existing) {
        kept_ = target_;
    }
    valid_ = work_.isValid() && (kept_.isEmpty() || putFile(kept_, old_));
    entries_ = everyEntry(work_.path());
}

QString FailedSaveFolder::changes() const {
    const QStringList entries = everyEntry(work_.path());
    if (entries != entries_) {
        return QStringLiteral("the folder held %1 and now holds %2")
            .arg(entries_.join(QLatin1Char(' ')), entries.join(QLatin1Char(' ')));
    }
    if (!kept_.isEmpty() && contents(kept_) != old_) {
        return QStringLiteral("%1 is no longer the old file").arg(kept_);
    }
    return {};
}

QString FailedSaveFolder::reopenedFolder(const QString &firstFolder) const {
    return notAFolder_ ? firstFolder : QDir(work_.path()).absolutePath();
}

void addFailedSaveRows(int below, const QString &belowWhat) {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("sizeLimit");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("reason");
    const QString tooLarge = QStringLiteral("文件超过了系统允许的大小，写不下。");
    QTest::newRow("a folder that is a plain file")
        << QStringLiteral("not a folder") << 0 << false
        << QStringLiteral("无法在这个文件夹里建立文件，请换一个文件夹或文件名。");
    for (const int limit : {0, below}) {
        const QString size = limit == 0 ? QStringLiteral("size limit 0")
                                        : QStringLiteral("size limit below ") + belowWhat;
        for (const bool existing : {false, true}) {
            const QString name = size + (existing ? QStringLiteral(", over an existing file")
                                                  : QStringLiteral(", new file"));
            QTest::newRow(qPrintable(name))
                << QStringLiteral("size limit") << limit << existing << tooLarge;
        }
    }
}
