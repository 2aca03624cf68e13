/*
 * Builds and runs the program's file dialogs. Each one is Qt's own QFileDialog rather than the
 * system's, with Azerbaijani texts, access-key labels and detailed-list columns. Filters are
 * written as "description|patterns" pairs: qtNameFilters turns them into Qt's entries and
 * filterExtensions into one extension per entry, and shownFilterIndex maps the entry a dialog
 * reports back to that same position, so extensions and kept settings line up. newFileDialog
 * builds every dialog, and MainDialogs::openFileName and saveFileName run one modally and return
 * its path. The last folder, the open filter and the side file kind are kept in settings between
 * uses, and replacing an existing file is asked by mayReplaceFile, not by the dialog.
 */
#include "shell/MainDialogs.h"

#include "shell/CentreWindow.h"
#include "shell/MainWindowServices.h"
#include "shell/UnVrnAction.h"
#include "shell/UnVrnMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QSettings>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>

// The last entry covers all three kinds at once; the open dialog falls back to it when no kept
// entry matches.
QString shell::openSaveFilter() {
  return QStringLiteral(
      "Varonel sənədləri (*.vrd)|*.vrd|Mətn faylları (*.txt)|*.txt|RTF formatlı fayllar "
      "(*.rtf)|*.rtf|Bütün sənədlər (*.vrd, *.txt, *.rtf)|*.vrd;*.txt;*.rtf");
}

QString shell::documentFilter() { return QStringLiteral("Varonel sənədləri (*.vrd)|*.vrd"); }

QString shell::sideFilter() {
  return QStringLiteral("RTF formatlı fayllar (*.rtf)|*.rtf|Mətn faylları (*.txt)|*.txt");
}

// Parts are taken two at a time, and a trailing description without patterns is dropped. For
// example "Mətn faylları (*.txt)|*.txt" becomes "Mətn faylları (*.txt) (*.txt)", and patterns
// "*.vrd;*.txt;*.rtf" become "*.vrd *.txt *.rtf" inside the last bracket.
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

// Only the first pattern of each entry counts, cut after its last dot. openSaveFilter yields vrd,
// txt, rtf, vrd, since the all-documents entry starts with *.vrd, and sideFilter yields rtf, txt.
// Each index matches the same entry of qtNameFilters.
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

// The comparison ignores case and looks only at the text after the last dot, so "a.tar.GZ" matches
// "gz".
bool hasOneOfExtensions(const QString& path, const QStringList& extensions) {
  const QString suffix = QFileInfo(path).suffix();
  for (const QString& e : extensions)
    if (suffix.compare(e, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace
}  // namespace shell

// Only the program's own extensions are replaced: "ad.vrd" with "rtf" gives "ad.rtf", but "ad.pdf"
// gives "ad.pdf.rtf" and "ad (2)" gives "ad (2).rtf".
QString shell::nameWithExtension(const QString& name, const QString& extension) {
  QString base = name;
  const QStringList own = {QStringLiteral("vrd"), QStringLiteral("txt"), QStringLiteral("rtf")};
  if (hasOneOfExtensions(name, own))
    base.chop(QFileInfo(name).suffix().size() + 1);
  return base + QLatin1Char('.') + extension;
}

// An empty path stays empty, so a cancelled dialog stays cancelled. With accepted {rtf, txt} and
// extension rtf, "x.TXT" is kept while "x.doc" becomes "x.doc.rtf".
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
// A text is found only when both the asking class and the English text match exactly; a pair not
// listed here leaves Qt's English as it is.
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
    {"QPlatformTheme", "Open", "&Aç"},
    {"QPlatformTheme", "Save", "&Saxla"},
    {"QPlatformTheme", "Close", "&Bağla"},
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
  // It loads no translation file, so it reports itself as holding texts.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*,
                    int) const override {
    // An empty result lets any other translator, or else the English source text, stand.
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
  // Later calls do nothing. Without an application object nothing is installed and the flag stays
  // false, so a later call tries again. The translator is a child of the application and lives as
  // long as it.
  static bool installed = false;
  if (installed || !QCoreApplication::instance()) return;
  installed = true;
  QCoreApplication::installTranslator(new DialogTranslator(QCoreApplication::instance()));
}

// The labels whose "&" marks an access key need the control the key goes to.
void giveLabelsTheirControls(QFileDialog& dialog) {
  // These are the object names of the widgets inside Qt's own dialog; where one is not found, that
  // label stays without its control and its key does nothing.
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

// The columns of the dialog's detailed list, as Qt's file model numbers them.
enum FileColumn { kNameColumn = 0, kSizeColumn = 1, kTypeColumn = 2, kDateColumn = 3 };

// The kinds of file the program knows, by extension.
struct FileKind {
  const char* extension;
  const char* name;
};
constexpr FileKind kFileKinds[] = {
    {"vrd", "Varonel sənədi"}, {"txt", "Mətn faylı"}, {"rtf", "RTF faylı"}, {"pdf", "PDF faylı"}};

// The detailed list of the dialog in Azerbaijani: sizes in bayt, KB, MB and GB with
// a decimal comma, the program's kinds of file by name and others by extension, and
// dates as day.month.year hours:minutes. Qt's file model writes them in the
// language of the system's locale, which the program does not change (the engines
// read numbers the C library's way). Everything else, sorting included, is the
// file model's own.
class AzerbaijaniFileColumns : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // Only the displayed text of the size, type and date columns is rewritten. Other roles pass
  // through, so the model's sorting by real size and date is unchanged, and so does everything
  // when the source is not a file-system model.
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() == kNameColumn)
      return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    switch (index.column()) {
      // Folders show no size.
      case kSizeColumn: return info.isDir() ? QString() : fileSizeText(info.size());
      case kTypeColumn: return fileKindText(info);
      case kDateColumn: return info.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
      default: return QIdentityProxyModel::data(index, role);
    }
  }
};

// Widths that show every cell of the size, type and date columns whole.
void fitFileColumns(QFileDialog& dialog) {
  // "treeView" is the detailed list inside Qt's dialog; without it the widths are left to Qt.
  auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!tree) return;
  const QFontMetrics metrics(tree->font());
  const auto widest = [&](std::initializer_list<QString> texts) {
    int width = 0;
    for (const QString& t : texts) width = std::max(width, metrics.horizontalAdvance(t));
    // Three average characters of room are added to the widest text.
    return width + 3 * metrics.averageCharWidth();
  };
  // The longest kind is chosen by its count of characters, starting from the name folders show.
  QString longestKind = QStringLiteral("Qovluq");
  for (const FileKind& k : kFileKinds)
    if (QString::fromUtf8(k.name).size() > longestKind.size()) longestKind = QString::fromUtf8(k.name);
  // 999'900'000 bytes is written "953,6 MB", a wide sample of the size texts.
  tree->setColumnWidth(kSizeColumn, widest({fileSizeText(999'900'000), QStringLiteral("Ölçü")}));
  tree->setColumnWidth(kTypeColumn, widest({longestKind, QStringLiteral("Növ")}));
  tree->setColumnWidth(kDateColumn,
                       widest({QStringLiteral("00.00.0000 00:00"), QStringLiteral("Dəyişmə tarixi")}));
  // The name takes what the others leave, so that the date is in sight too.
  tree->header()->setStretchLastSection(false);
  tree->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
}

}  // namespace
}  // namespace shell

// Below 1024 the count is written whole, as in "500 bayt". Otherwise the size is divided by 1024
// until it is under 1024 or the unit is TB: 1536 gives "1,5 KB" and 2048 gives "2 KB".
QString shell::fileSizeText(qint64 bytes) {
  if (bytes < 1024) return QStringLiteral("%1 bayt").arg(bytes);
  constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
  double size = static_cast<double>(bytes) / 1024;
  std::size_t unit = 0;
  while (size >= 1024 && unit + 1 < std::size(kUnits)) {
    size /= 1024;
    ++unit;
  }
  // One decimal with the Azerbaijani decimal comma; none when it is nought.
  QString number = QString::number(size, 'f', 1);
  if (number.endsWith(QLatin1String(".0"))) number.chop(2);
  number.replace(QLatin1Char('.'), QLatin1Char(','));
  return number + QLatin1Char(' ') + QLatin1String(kUnits[unit]);
}

// Known extensions match regardless of case, so "x.PDF" is "PDF faylı"; an unknown one is written
// in capitals, "x.doc" as "DOC faylı", and a file without one is "Fayl".
QString shell::fileKindText(const QFileInfo& info) {
  if (info.isDir()) return QStringLiteral("Qovluq");
  const QString suffix = info.suffix();
  for (const FileKind& k : kFileKinds)
    if (suffix.compare(QLatin1String(k.extension), Qt::CaseInsensitive) == 0)
      return QString::fromUtf8(k.name);
  if (suffix.isEmpty()) return QStringLiteral("Fayl");
  return QStringLiteral("%1 faylı").arg(suffix.toUpper());
}

std::unique_ptr<QFileDialog> shell::newFileDialog(QWidget* parent, bool forSave,
                                                  const QString& filter, const QString& folder,
                                                  const QString& fileName) {
  installDialogTexts();
  auto dialog = std::make_unique<QFileDialog>(
      parent, forSave ? QStringLiteral("Yadda Saxla") : QStringLiteral("Aç"));
  // A dialog of its own size, which the user may stretch: no buttons of a main window.
  dialog->setWindowFlags(dialogFrame() & ~Qt::MSWindowsFixedSizeDialogHint);
  dialog->setOption(QFileDialog::DontUseNativeDialog);  // the labels below need Qt's own dialog
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  // The command asks about an existing file itself, once, for the path it writes.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setAcceptMode(forSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(forSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList nameFilters = qtNameFilters(filter);
  const QStringList extensions = filterExtensions(filter);
  dialog->setNameFilters(nameFilters);
  // The extension list and the name filters come from the same pairs, so an index into one fits
  // the other.
  if (forSave && !extensions.isEmpty()) {
    // A name typed without an extension gets that of the filter chosen; a proposed
    // name follows the filter to its extension.
    dialog->setDefaultSuffix(extensions.first());
    QFileDialog* d = dialog.get();
    QObject::connect(
        d, &QFileDialog::filterSelected, d, [d, nameFilters, extensions](const QString& f) {
          // The text filterSelected passes is the Qt entry, which is found in nameFilters. For
          // example, moving to the text entry turns a proposed "ad - Orijinal.rtf" into "ad -
          // Orijinal.txt"; only a single selection that is not a folder is renamed.
          const qsizetype i = nameFilters.indexOf(f);
          if (i < 0) return;
          d->setDefaultSuffix(extensions[i]);
          const QStringList typed = d->selectedFiles();
          if (typed.size() == 1 && !QFileInfo(typed.first()).isDir())
            d->selectFile(nameWithExtension(QFileInfo(typed.first()).fileName(), extensions[i]));
        });
  } else {
    // Open dialogs, and a save filter without extensions, get "rtf".
    dialog->setDefaultSuffix(QStringLiteral("rtf"));
  }
  dialog->setLabelText(QFileDialog::Accept,
                       forSave ? QStringLiteral("&Saxla") : QStringLiteral("&Aç"));
  dialog->setLabelText(QFileDialog::Reject, QStringLiteral("&Ləğv et"));
  dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Fayl &tipi:"));
  dialog->setLabelText(QFileDialog::FileName, QStringLiteral("&Fayl adı:"));
  dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("&Qovluq:"));
  giveLabelsTheirControls(*dialog);
  // The dialog owns the proxy as its parent.
  dialog->setProxyModel(new AzerbaijaniFileColumns(dialog.get()));
  fitFileColumns(*dialog);
  // An empty folder leaves the dialog where Qt opens it.
  if (!folder.isEmpty()) dialog->setDirectory(folder);
  if (forSave && !fileName.isEmpty()) {
    // The entry of the proposed name's kind is the one shown.
    const qsizetype kind = extensions.indexOf(QFileInfo(fileName).suffix().toLower());
    // Entry 0 is already shown first, so only a later entry needs choosing. With sideFilter and
    // "ad.TXT", the suffix lowers to "txt", index 1, and the text entry and suffix are set.
    if (kind > 0) {
      dialog->selectNameFilter(nameFilters[kind]);
      dialog->setDefaultSuffix(extensions[kind]);
    }
  }
  if (!fileName.isEmpty()) dialog->selectFile(fileName);
  return dialog;
}

// Either the full Qt entry or the bare description counts as a match, since the bare description
// is what keepOpenFilter stores. The result is -1 when neither matches.
int shell::shownFilterIndex(const QString& filter, const QString& shown) {
  const QStringList entries = qtNameFilters(filter);
  const QStringList parts = filter.split(QLatin1Char('|'));
  for (qsizetype i = 0; i < entries.size(); ++i)
    if (shown == entries[i] || shown == parts[2 * i]) return static_cast<int>(i);
  return -1;
}

std::unique_ptr<QFileDialog> shell::newOpenDialog(QWidget* parent, const QString& folder) {
  auto dialog = newFileDialog(parent, false, openSaveFilter(), folder, {});
  const QStringList entries = qtNameFilters(openSaveFilter());
  // A missing or unknown kept description falls to the last entry, all documents.
  const int kept = shownFilterIndex(openSaveFilter(),
                                    newSettings()->value(QStringLiteral("OpenFilter")).toString());
  dialog->selectNameFilter(kept >= 0 ? entries[kept] : entries.last());
  return dialog;
}

// The entry shown is kept even when the dialog was cancelled; one that cannot be matched leaves
// the kept value as it was.
void shell::keepOpenFilter(const QFileDialog& dialog) {
  const int shown = shownFilterIndex(openSaveFilter(), dialog.selectedNameFilter());
  if (shown >= 0)
    newSettings()->setValue(QStringLiteral("OpenFilter"),
                            openSaveFilter().split(QLatin1Char('|')).at(2 * shown));
}

// A kept value is used only if it is still an extension of sideFilter; otherwise the first, "rtf",
// is used.
QString shell::sideFileKind() {
  const QString kept = newSettings()->value(QStringLiteral("SideFileKind")).toString();
  const QStringList kinds = filterExtensions(sideFilter());
  return kinds.contains(kept) ? kept : kinds.first();
}

// Only "rtf" and "txt", in lower case, are kept; a path with any other suffix changes nothing.
void shell::keepSideFileKind(const QString& savedPath) {
  const QString kind = QFileInfo(savedPath).suffix().toLower();
  if (filterExtensions(sideFilter()).contains(kind))
    newSettings()->setValue(QStringLiteral("SideFileKind"), kind);
}

// It is enough that the document's folder exists, not the file itself. After that comes the kept
// last folder, if it is still a directory, and then the home folder.
QString shell::dialogFolder(const QString& documentPath) {
  if (!documentPath.isEmpty()) {
    const QFileInfo document(documentPath);
    if (document.absoluteDir().exists()) return document.absolutePath();
  }
  const QString last = newSettings()->value(QStringLiteral("LastFolder")).toString();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  return QDir::homePath();
}

// The folder is kept whether or not the chosen file exists yet.
void shell::rememberDialogFolder(const QString& chosenPath) {
  if (chosenPath.isEmpty()) return;
  newSettings()->setValue(QStringLiteral("LastFolder"), QFileInfo(chosenPath).absolutePath());
}

QString shell::replaceQuestion(const QString& path) {
  // The path follows on a line of its own, with the system's separators.
  return QStringLiteral("Bu adlı fayl artıq mövcuddur. Onu əvəz etmək istəyirsiniz?") +
         QLatin1Char('\r') + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// A path with no file there is written without asking. With no message service, the answer is no.
bool shell::mayReplaceFile(const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  return VrnMessages && VrnMessages->AskYesNo(replaceQuestion(path)) == vrn::DialogResult::Yes;
}

namespace shell {
namespace {

QString runFileDialog(QFileDialog& dialog) {
  // A rejected dialog or one with nothing selected gives an empty path, which callers take as a
  // cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace
}  // namespace shell

shell::MainDialogs::~MainDialogs() = default;

QString shell::MainDialogs::openFileName(QWidget* parent, const QString& folder) {
  const auto dialog = newOpenDialog(parent, folder);
  const QString path = runFileDialog(*dialog);
  // The filter is kept after every run, cancelled or not.
  keepOpenFilter(*dialog);
  return path;
}

shell::SaveChoice shell::MainDialogs::saveFileName(QWidget* parent, const QString& title,
                                                  const QString& filter, const QString& folder,
                                                  const QString& fileName) {
  const auto dialog = newFileDialog(parent, true, filter, folder, fileName);
  dialog->setWindowTitle(title);
  const QString path = runFileDialog(*dialog);
  // The extension is that of the entry shown when the dialog closed, even on cancel. An unmatched
  // entry gives the first extension, or an empty one if the filter has none.
  const int chosen = shownFilterIndex(filter, dialog->selectedNameFilter());
  const QStringList extensions = filterExtensions(filter);
  return {path, chosen >= 0 ? extensions[chosen] : extensions.value(0)};
}

int shell::MainDialogs::chooseDirection(const QString& fileName, int preselected) {
  return showDirectionWindow(fileName, preselected);
}

// The result is whether QDesktopServices could hand the address on.
bool shell::MainDialogs::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }
