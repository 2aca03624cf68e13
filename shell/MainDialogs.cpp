#include "shell/MainDialogs.h"

#include "shell/MainWindowServices.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace shell {

QStringList qtNameFilters(const QString& filter) {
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

namespace {

// The dialog with the Azerbaijani texts of its buttons and labels.
QString runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                      const QString& suffix, const QString& filter, const QString& fileName) {
  QFileDialog dialog(parent, title);
  dialog.setOption(QFileDialog::DontUseNativeDialog);  // the labels below need Qt's own dialog
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  dialog.setNameFilters(qtNameFilters(filter));
  dialog.setLabelText(QFileDialog::Accept, mode == QFileDialog::AcceptOpen
                                               ? QStringLiteral("&Aç")
                                               : QStringLiteral("&Saxla"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("&Ləğv et"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Fayl &tipi:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("&Fayl adı:"));
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("&Qovluq:"));
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

MainDialogs::~MainDialogs() = default;

QString MainDialogs::openFileName(QWidget* parent) {
  return runFileDialog(parent, QFileDialog::AcceptOpen, QStringLiteral("Aç"),
                       QStringLiteral("rtf"), kOpenSaveFilter, {});
}

QString MainDialogs::saveFileName(QWidget* parent, const QString& filter,
                                  const QString& fileName) {
  return runFileDialog(parent, QFileDialog::AcceptSave, QStringLiteral("Yadda Saxla"),
                       QStringLiteral("vrd"), filter, fileName);
}

int MainDialogs::chooseDirection() { return showDirectionWindow(); }

bool MainDialogs::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace shell
