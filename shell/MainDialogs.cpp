#include "shell/MainDialogs.h"

#include "shell/MainWindowServices.h"
#include "shell/UnVrnAction.h"
#include "shell/UnVrnMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTranslator>
#include <QUrl>

#include <cstring>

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

QStringList shell::filterExtensions(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList result;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString first = parts[i + 1].section(QLatin1Char(';'), 0, 0);
    result << first.section(QLatin1Char('.'), -1);
  }
  return result;
}

namespace shell {
namespace {

bool hasOneOfExtensions(const QString& path, const QStringList& extensions) {
  const QString suffix = QFileInfo(path).suffix();
  for (const QString& e : extensions)
    if (suffix.compare(e, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace
}  // namespace shell

QString shell::nameWithExtension(const QString& name, const QString& extension) {
  QString base = name;
  const QStringList own = {QStringLiteral("vrd"), QStringLiteral("txt"), QStringLiteral("rtf")};
  if (hasOneOfExtensions(name, own))
    base.chop(QFileInfo(name).suffix().size() + 1);
  return base + QLatin1Char('.') + extension;
}

QString shell::pathWithExtension(const QString& path, const QStringList& accepted,
                                 const QString& extension) {
  if (path.isEmpty() || hasOneOfExtensions(path, accepted)) return path;
  return path + QLatin1Char('.') + extension;
}

namespace shell {
namespace {

// The texts Qt's own file dialog shows of its own accord (tool tips, menus, the
// columns and the places), in Azerbaijani. Looked up by the class that asks and the
// English text; every other text passes through unchanged.
struct DialogText {
  const char* context;
  const char* english;
  const char* azerbaijani;
};
constexpr DialogText kDialogTexts[] = {
    {"QFileDialog", "Back", "Geri"},
    {"QFileDialog", "Go back", "Geri qayıt"},
    {"QFileDialog", "Forward", "İrəli"},
    {"QFileDialog", "Go forward", "İrəli get"},
    {"QFileDialog", "Parent Directory", "Yuxarı qovluq"},
    {"QFileDialog", "Go to the parent directory", "Yuxarı qovluğa keç"},
    {"QFileDialog", "Create New Folder", "Yeni qovluq yarat"},
    {"QFileDialog", "Create a New Folder", "Yeni qovluq yarat"},
    {"QFileDialog", "List View", "Siyahı"},
    {"QFileDialog", "Change to list view mode", "Siyahı şəklində göstər"},
    {"QFileDialog", "Detail View", "Ətraflı"},
    {"QFileDialog", "Change to detail view mode", "Ətraflı göstər"},
    {"QFileDialog", "Sidebar", "Yerlər"},
    {"QFileDialog", "List of places and bookmarks", "Yerlərin və seçilmişlərin siyahısı"},
    {"QFileDialog", "Files", "Fayllar"},
    {"QFileDialog", "Look in:", "&Qovluq:"},
    {"QFileDialog", "File &name:", "&Fayl adı:"},
    {"QFileDialog", "Files of type:", "Fayl &tipi:"},
    {"QFileDialog", "Directory:", "&Qovluq:"},
    {"QFileDialog", "Directories", "Qovluqlar"},
    {"QFileDialog", "All files (*)", "Bütün fayllar (*)"},
    {"QFileDialog", "&Rename", "&Adını dəyiş"},
    {"QFileDialog", "&Delete", "&Sil"},
    {"QFileDialog", "Show &hidden files", "&Gizli faylları göstər"},
    {"QFileDialog", "&New Folder", "&Yeni qovluq"},
    {"QFileDialog", "New Folder", "Yeni qovluq"},
    {"QFileDialog", "Show ", "Göstər: "},
    {"QFileDialog", "Recent Places", "Son qovluqlar"},
    {"QFileDialog", "&Open", "&Aç"},
    {"QFileDialog", "&Save", "&Saxla"},
    {"QFileDialog", "&Choose", "&Seç"},
    {"QFileDialog", "Open", "Aç"},
    {"QFileDialog", "Save As", "Yadda Saxla"},
    {"QFileDialog", "Could not delete directory.", "Qovluğu silmək mümkün olmadı."},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "'%1' silinsin?"},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "'%1' yazılmaqdan qorunur.\nYenə də silinsin?"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
     "%1 artıq mövcuddur.\nOnu əvəz etmək istəyirsiniz?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nFayl tapılmadı.\nFaylın adını yoxlayın."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nQovluq tapılmadı.\nQovluğun adını yoxlayın."},
    {"QSidebar", "Remove", "Siyahıdan çıxar"},
    // The buttons of the dialog's own questions (deleting a file from its list).
    {"QPlatformTheme", "&Yes", "&Bəli"},
    {"QPlatformTheme", "&No", "&Xeyr"},
    {"QPlatformTheme", "OK", "&OK"},
    {"QPlatformTheme", "Cancel", "&Ləğv et"},
    {"QFileSystemModel", "Name", "Ad"},
    {"QFileSystemModel", "Size", "Ölçü"},
    {"QFileSystemModel", "Type", "Növ"},
    {"QFileSystemModel", "Kind", "Növ"},
    {"QFileSystemModel", "Date Modified", "Dəyişmə tarixi"},
    {"QFileSystemModel", "Computer", "Kompüter"},
    {"QFileSystemModel", "My Computer", "Kompüter"},
    {"QFileSystemModel", "Invalid filename", "Yanlış fayl adı"},
    {"QAbstractFileIconProvider", "Folder", "Qovluq"},
    {"QAbstractFileIconProvider", "File Folder", "Qovluq"},
    {"QAbstractFileIconProvider", "File", "Fayl"},
    {"QAbstractFileIconProvider", "%1 File", "%1 faylı"},
    {"QAbstractFileIconProvider", "Drive", "Disk"},
    {"QAbstractFileIconProvider", "Unknown", "Naməlum"},
};

class DialogTranslator : public QTranslator {
public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*,
                    int) const override {
    if (!context || !sourceText) return {};
    for (const DialogText& t : kDialogTexts)
      if (std::strcmp(context, t.context) == 0 && std::strcmp(sourceText, t.english) == 0)
        return QString::fromUtf8(t.azerbaijani);
    return {};
  }
};

// Installed once, before the first file dialog is made: Qt's dialog reads its texts
// when it is built.
void installDialogTexts() {
  static bool installed = false;
  if (installed || !QCoreApplication::instance()) return;
  installed = true;
  QCoreApplication::installTranslator(new DialogTranslator(QCoreApplication::instance()));
}

// The labels whose "&" marks an access key need the control the key goes to.
void giveLabelsTheirControls(QFileDialog& dialog) {
  constexpr std::pair<const char*, const char*> kBuddies[] = {
      {"lookInLabel", "lookInCombo"},
      {"fileNameLabel", "fileNameEdit"},
      {"fileTypeLabel", "fileTypeCombo"},
  };
  for (const auto& [label, control] : kBuddies) {
    auto* l = dialog.findChild<QLabel*>(QLatin1String(label));
    auto* c = dialog.findChild<QWidget*>(QLatin1String(control));
    if (l && c) l->setBuddy(c);
  }
}

}  // namespace
}  // namespace shell

std::unique_ptr<QFileDialog> shell::newFileDialog(QWidget* parent, bool forSave,
                                                  const QString& filter, const QString& folder,
                                                  const QString& fileName) {
  installDialogTexts();
  auto dialog = std::make_unique<QFileDialog>(
      parent, forSave ? QStringLiteral("Yadda Saxla") : QStringLiteral("Aç"));
  dialog->setOption(QFileDialog::DontUseNativeDialog);  // the labels below need Qt's own dialog
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  // The command asks about an existing file itself, once, for the path it writes.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setAcceptMode(forSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(forSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList nameFilters = qtNameFilters(filter);
  const QStringList extensions = filterExtensions(filter);
  dialog->setNameFilters(nameFilters);
  if (forSave && !extensions.isEmpty()) {
    // A name typed without an extension gets that of the filter chosen; a proposed
    // name follows the filter to its extension.
    dialog->setDefaultSuffix(extensions.first());
    QFileDialog* d = dialog.get();
    QObject::connect(
        d, &QFileDialog::filterSelected, d, [d, nameFilters, extensions](const QString& f) {
          const qsizetype i = nameFilters.indexOf(f);
          if (i < 0) return;
          d->setDefaultSuffix(extensions[i]);
          const QStringList typed = d->selectedFiles();
          if (typed.size() == 1 && !QFileInfo(typed.first()).isDir())
            d->selectFile(nameWithExtension(QFileInfo(typed.first()).fileName(), extensions[i]));
        });
  } else {
    dialog->setDefaultSuffix(QStringLiteral("rtf"));
  }
  dialog->setLabelText(QFileDialog::Accept,
                       forSave ? QStringLiteral("&Saxla") : QStringLiteral("&Aç"));
  dialog->setLabelText(QFileDialog::Reject, QStringLiteral("&Ləğv et"));
  dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Fayl &tipi:"));
  dialog->setLabelText(QFileDialog::FileName, QStringLiteral("&Fayl adı:"));
  dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("&Qovluq:"));
  giveLabelsTheirControls(*dialog);
  if (!folder.isEmpty()) dialog->setDirectory(folder);
  if (!fileName.isEmpty()) dialog->selectFile(fileName);
  return dialog;
}

QString shell::dialogFolder(const QString& documentPath) {
  if (!documentPath.isEmpty()) {
    const QFileInfo document(documentPath);
    if (document.absoluteDir().exists()) return document.absolutePath();
  }
  const QString last = newSettings()->value(QStringLiteral("LastFolder")).toString();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  return QDir::homePath();
}

void shell::rememberDialogFolder(const QString& chosenPath) {
  if (chosenPath.isEmpty()) return;
  newSettings()->setValue(QStringLiteral("LastFolder"), QFileInfo(chosenPath).absolutePath());
}

bool shell::mayReplaceFile(const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  return VrnMessages &&
         VrnMessages->AskYesNo(QStringLiteral(
             "Bu adlı fayl artıq mövcuddur. Onu əvəz etmək istəyirsiniz?")) ==
             vrn::DialogResult::Yes;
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

QString shell::MainDialogs::openFileName(QWidget* parent, const QString& folder) {
  return runFileDialog(*newFileDialog(parent, false, openSaveFilter(), folder, {}));
}

shell::SaveChoice shell::MainDialogs::saveFileName(QWidget* parent, const QString& title,
                                                  const QString& filter, const QString& folder,
                                                  const QString& fileName) {
  const auto dialog = newFileDialog(parent, true, filter, folder, fileName);
  dialog->setWindowTitle(title);
  const QString path = runFileDialog(*dialog);
  const qsizetype chosen = qtNameFilters(filter).indexOf(dialog->selectedNameFilter());
  const QStringList extensions = filterExtensions(filter);
  return {path, chosen >= 0 ? extensions[chosen] : extensions.value(0)};
}

int shell::MainDialogs::chooseDirection(const QString& fileName, int preselected) {
  return showDirectionWindow(fileName, preselected);
}

bool shell::MainDialogs::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }
