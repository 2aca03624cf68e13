// The choices the document commands ask of the user outside message boxes: the open
// and save dialogs, the direction window, and opening a file or link through the
// desktop. The main window asks through this interface, so tests answer with a
// scripted one.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QFileDialog;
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
// Azerbaijani texts of its buttons and labels, not yet shown.
std::unique_ptr<QFileDialog> newFileDialog(QWidget* parent, bool forSave, const QString& filter,
                                           const QString& fileName);

// When the file exists, the question "Bu adlı fayl artıq mövcuddur. Onu əvəz etmək
// istəyirsiniz?" must be answered Yes; true when the file may be written.
bool mayReplaceFile(const QString& path);

class MainDialogs {
public:
  virtual ~MainDialogs();
  // The open dialog ("Aç"); empty when cancelled.
  virtual QString openFileName(QWidget* parent);
  // The save dialog ("Yadda Saxla") with this filter and proposed file name. It asks
  // nothing about an existing file: the command asks that once, for the path it
  // writes.
  virtual SaveChoice saveFileName(QWidget* parent, const QString& filter,
                                  const QString& fileName);
  // The direction window; -1 when it chose none.
  virtual int chooseDirection();
  // Opens a file or a link in the desktop's program for it; false when that failed.
  virtual bool openUrl(const QUrl& url);
};

}  // namespace shell
