// The choices the document commands ask of the user outside message boxes: the open
// and save dialogs, the direction window, and opening a file or link through the
// desktop. The main window asks through this interface, so tests answer with a
// scripted one.
#pragma once

#include <QString>
#include <QStringList>

class QUrl;
class QWidget;

namespace shell {

// A filter as the dialogs are given it: "description|patterns|description|patterns",
// patterns separated by ";".
inline const QString kOpenSaveFilter = QStringLiteral(
    "Varonel sənədləri (*.vrd)|*.vrd|Mətn faylları (*.txt)|*.txt|RTF formatlı fayllar "
    "(*.rtf)|*.rtf|Bütün sənədlər (*.vrd*.txt,*.rtf)|*.vrd;*.txt;*.rtf");
inline const QString kDocumentFilter = QStringLiteral("Varonel sənədləri (*.vrd)|*.vrd");
inline const QString kSideFilter =
    QStringLiteral("RTF formatlı fayllar (*.rtf)|*.rtf|Mətn faylları (*.txt)|*.txt");

// The filter in Qt's form: one "description (pattern pattern)" per entry.
QStringList qtNameFilters(const QString& filter);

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
