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

// The open ("Aç", `forSave` false) or save ("Yadda Saxla") dialog with the
// Azerbaijani texts of its buttons and labels, not yet shown.
std::unique_ptr<QFileDialog> newFileDialog(QWidget* parent, bool forSave, const QString& filter,
                                           const QString& fileName);

class MainDialogs {
public:
  virtual ~MainDialogs();
  // The open dialog ("Aç"); empty when cancelled.
  virtual QString openFileName(QWidget* parent);
  // The save dialog ("Yadda Saxla") with this filter and proposed file name; empty
  // when cancelled.
  virtual QString saveFileName(QWidget* parent, const QString& filter, const QString& fileName);
  // The direction window; -1 when it chose none.
  virtual int chooseDirection();
  // Opens a file or a link in the desktop's program for it; false when that failed.
  virtual bool openUrl(const QUrl& url);
};

}  // namespace shell
