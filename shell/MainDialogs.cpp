#include "shell/MainDialogs.h"

#include "shell/MainWindowServices.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

QString shell::openSaveFilter() {
  return QStringLiteral(
      "Varonel sənədləri (*.vrd)|*.vrd|Mətn faylları (*.txt)|*.txt|RTF formatlı fayllar "
      "(*.rtf)|*.rtf|Bütün sənədlər (*.vrd*.txt,*.rtf)|*.vrd;*.txt;*.rtf");
}

QString shell::documentFilter() { return QStringLiteral("Varonel sənədləri (*.vrd)|*.vrd"); }

QString shell::sideFilter() {
  return QStringLiteral("RTF formatlı fayllar (*.rtf)|*.rtf|Mətn faylları (*.txt)|*.txt");
}

QStringList shell::qtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList result;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // The patterns go last in brackets, where Qt reads them; the dialog hides that
    // bracket, so the description shows as written.
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    result << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return result;
}

std::unique_ptr<QFileDialog> shell::newFileDialog(QWidget* parent, bool forSave,
                                                  const QString& filter, const QString& fileName) {
  auto dialog = std::make_unique<QFileDialog>(
      parent, forSave ? QStringLiteral("Yadda Saxla") : QStringLiteral("Aç"));
  dialog->setOption(QFileDialog::DontUseNativeDialog);  // the labels below need Qt's own dialog
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  dialog->setAcceptMode(forSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(forSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog->setDefaultSuffix(forSave ? QStringLiteral("vrd") : QStringLiteral("rtf"));
  dialog->setNameFilters(qtNameFilters(filter));
  dialog->setLabelText(QFileDialog::Accept,
                       forSave ? QStringLiteral("&Saxla") : QStringLiteral("&Aç"));
  dialog->setLabelText(QFileDialog::Reject, QStringLiteral("&Ləğv et"));
  dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Fayl &tipi:"));
  dialog->setLabelText(QFileDialog::FileName, QStringLiteral("&Fayl adı:"));
  dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("&Qovluq:"));
  if (!fileName.isEmpty()) dialog->selectFile(fileName);
  return dialog;
}

namespace shell {
namespace {

QString runFileDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace
}  // namespace shell

shell::MainDialogs::~MainDialogs() = default;

QString shell::MainDialogs::openFileName(QWidget* parent) {
  return runFileDialog(*newFileDialog(parent, false, openSaveFilter(), {}));
}

QString shell::MainDialogs::saveFileName(QWidget* parent, const QString& filter,
                                         const QString& fileName) {
  return runFileDialog(*newFileDialog(parent, true, filter, fileName));
}

int shell::MainDialogs::chooseDirection() { return showDirectionWindow(); }

bool shell::MainDialogs::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }
