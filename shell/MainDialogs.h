// The choices the document commands ask of the user outside message boxes: the open
// and save dialogs, the direction window, and opening a file or link through the
// desktop. The main window asks through this interface, so tests answer with a
// scripted one.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QFileDialog;
class QFileInfo;
class QUrl;
class QWidget;

namespace shell {

// The filters as the dialogs are given them: "description|patterns|description|patterns",
// patterns separated by ";". The open dialog's (all the kinds the program reads), the
// document save's (".vrd" only) and the one for saving one side (RTF or text).
QString openSaveFilter();
QString documentFilter();
QString sideFilter();

// The filter in Qt's form: one "description (pattern pattern)" per entry.
QStringList qtNameFilters(const QString& filter);
// The number of the entry of `filter` that a dialog shows as `shown` (in Qt's form, or
// its description alone); -1 for none.
int shownFilterIndex(const QString& filter, const QString& shown);
// The extension (without its dot) of each entry of a filter: that of its first pattern.
QStringList filterExtensions(const QString& filter);

// The name proposed in a save dialog: `name` with `extension`, in place of one of the
// program's own extensions (".vrd", ".txt", ".rtf") when it has one, so that "Sənəd1",
// "Sənəd1.vrd" and "qeyd.txt" become "Sənəd1.rtf" and "qeyd.rtf" for an RTF side.
QString nameWithExtension(const QString& name, const QString& extension);
// The path a save goes to: `path` as chosen when its extension is one of `accepted`,
// else with ".`extension`" appended (the extension of the filter chosen). A document
// is then never written as a side file, nor a side over a document.
QString pathWithExtension(const QString& path, const QStringList& accepted,
                          const QString& extension);

// What a save dialog answered: the path (empty when cancelled) and the extension of
// the filter chosen in it.
struct SaveChoice {
  QString path;
  QString extension;
};

// The open ("Aç", `forSave` false) or save ("Yadda Saxla") dialog with the
// Azerbaijani texts of its buttons and labels, showing `folder` with `fileName`
// proposed (a save dialog shows the entry of its kind), not yet shown.
std::unique_ptr<QFileDialog> newFileDialog(QWidget* parent, bool forSave, const QString& filter,
                                           const QString& folder, const QString& fileName);

// The open dialog, showing first the kind of file chosen in it last (kept in the
// settings as "OpenFilter"), else every kind of document the program opens.
std::unique_ptr<QFileDialog> newOpenDialog(QWidget* parent, const QString& folder);
// Keeps the kind of file the open dialog showed when it closed.
void keepOpenFilter(const QFileDialog& dialog);
// The extension of the kind a side was saved in last ("rtf" or "txt", kept in the
// settings as "SideFileKind"), "rtf" before the first; and keeping it.
QString sideFileKind();
void keepSideFileKind(const QString& savedPath);

// A file's size as the file dialogs show it: "%1 bayt" below a KB, else KB, MB, GB
// or TB with one decimal after a comma (none when it is nought).
QString fileSizeText(qint64 bytes);
// A file's kind as the file dialogs show it: "Qovluq", the program's own kinds by
// name ("Varonel sənədi", ...), others as their extension's "faylı", or "Fayl".
QString fileKindText(const QFileInfo& info);

// When the file exists, the question "Bu adlı fayl artıq mövcuddur. Onu əvəz etmək
// istəyirsiniz?", with the file's whole path on a line of its own, must be answered
// Yes; true when the file may be written.
bool mayReplaceFile(const QString& path);
QString replaceQuestion(const QString& path);

// The folder a file dialog opens in: that of `documentPath` (the file the document
// was read from or written to) when it exists, else the last folder a file was
// chosen in (kept in the settings as "LastFolder"), else the home folder. Never the
// program's own folder, where Enter would otherwise save.
QString dialogFolder(const QString& documentPath);
// Keeps the folder of a file the user chose for the next dialog.
void rememberDialogFolder(const QString& chosenPath);

class MainDialogs {
public:
  virtual ~MainDialogs();
  // The open dialog ("Aç") showing `folder`; empty when cancelled.
  virtual QString openFileName(QWidget* parent, const QString& folder);
  // The save dialog titled `title` with this filter, showing `folder` with the file
  // name `fileName` proposed. It asks nothing about an existing file: the command
  // asks that once, for the path it writes.
  virtual SaveChoice saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& folder, const QString& fileName);
  // The direction window for the file `fileName` (empty for a new document) with
  // `preselected` (0, 1 or 2) chosen at first; -1 when it chose none.
  virtual int chooseDirection(const QString& fileName, int preselected);
  // Opens a file or a link in the desktop's program for it; false when that failed.
  virtual bool openUrl(const QUrl& url);
};

}  // namespace shell
