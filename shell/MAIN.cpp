#include "shell/MAIN.h"

#include "common/Errors.h"
#include "common/Hooks.h"
#include "shell/CHILDWIN.h"
#include "shell/CentreWindow.h"
#include "shell/ColourPicker.h"
#include "shell/Directions.h"
#include "shell/EngineRegistry.h"
#include "shell/HelpWindow.h"
#include "shell/KeyboardState.h"
#include "shell/MainDialogs.h"
#include "shell/MainWindowServices.h"
#include "shell/SingleInstance.h"
#include "shell/ToolIcons.h"
#include "shell/UnVrnAction.h"
#include "shell/UnVrnConst.h"
#include "shell/UnVrnMessages.h"
#include "shell/WinColor.h"
#include "shell/unFmRecommendations.h"
#include "shell/unFrText.h"
#include "shell/unNewVersionCheck.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTabBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace shell {
TfmVaronelMain* fmVaronelMain = nullptr;
QString HintTitle;
QString HintDescription;

namespace {

constexpr const char* kSpeak = "Səsləndir";
constexpr const char* kSpeakMenu = "Səsləndir (yalnız ingilis)";
constexpr const char* kStop = "Dayandır";
constexpr const char* kFontSizes[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                      "20", "22", "24", "26", "28", "36", "48", "72"};
constexpr const char* kZoomSteps[] = {"500%", "400%", "300%", "200%", "150%",
                                      "125%", "100%", "75%",  "50%",  "25%"};

QString text(const char* utf8) { return QString::fromUtf8(utf8); }
constexpr int kLargestFontSize = 1637;

struct Placeholder {
  const char* hint;
  const char* title;
  const char* description;
};
constexpr Placeholder kPlaceholders[] = {
    {"<reng>", "Mətnin rəngi", "Seçilmiş mətnin rəngini dəyişir"},
    {"<srift>", "Mətnin şrifti", "Seçilmiş mətnin şriftini dəyişir"},
    {"<olcu>", "Şrift ölçüsü", "Seçilmiş mətnin şrift ölçüsünü dəyişir"},
    {"<miqyas>", "Miqyas", "Mətnin miqyasını dəyişir"},
};

QString foldFileName(const QString& name) {
  // Folded before lower-casing: "İ" lower-cases to two characters.
  QString folded = name;
  for (QChar& c : folded)
    if (c == u'I' || c == u'ı' || c == u'İ') c = u'i';
  return folded.toLower();
}

QString resolvedPath(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The hover look of the flat buttons.
QString flatButtonStyle() {
  return QStringLiteral(
             "QToolButton:hover { background: %1; border: 1px solid %2; }"
             "QToolButton:pressed, QToolButton:checked:enabled { background: %3; border: 1px solid "
             "%2; }")
      .arg(fromWinColor(kHoverFillColor).name(), fromWinColor(kHoverBorderColor).name(),
           fromWinColor(kHoverPressedColor).name());
}

}  // namespace
}  // namespace shell

shell::HintLines shell::splitHint(const QString& hint) {
  for (const Placeholder& p : kPlaceholders)
    if (hint == QLatin1String(p.hint))
      return {QString::fromUtf8(p.title), QString::fromUtf8(p.description)};
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  if (bar < 0) return {hint, hint};
  return {hint.left(bar), hint.mid(bar + 1)};
}

bool shell::isSameDocumentPath(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  return resolvedPath(a) == resolvedPath(b);
}

bool shell::isSameFileName(const QString& a, const QString& b) {
  return foldFileName(a) == foldFileName(b);
}

// --- creation

shell::TfmVaronelMain::TfmVaronelMain(QWidget* parent)
    : QMainWindow(parent),
      dialogs_(std::make_unique<MainDialogs>()),
      startFile_(GetCommandLineFile()) {
  setMinimumSize(370, 310);
  resize(804, 519);
  setWindowIcon(QIcon(programLogo(32)));
  mdiArea = new QMdiArea;
  mdiArea->setBackground(palette().brush(QPalette::Dark));
  // Windows larger than the area (tiled in a small main window) are reached by
  // scrolling.
  mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  createFileActions();
  createEditActions();
  createFormatActions();
  createTranslationActions();
  createViewActions();
  createWindowActions();
  createHelpActions();
  createMenus();
  createToolBars();
  createTabRow();
  createStatusBar();

  auto* centre = new QWidget;
  auto* column = new QVBoxLayout(centre);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(pnlTabs);
  column->addWidget(mdiArea, 1);
  setCentralWidget(centre);

  connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
    if (!sub) return;
    if (auto* child = qobject_cast<TfmMDIChild*>(sub->widget())) child->TntFormActivate();
  });

  if (VrnAction) VrnAction->RestoreMainWindow(this);
  buildEngineLists();

  StatusPanels[0]->clear();
  ShowKeyStates();
  tmSpeech = new QTimer(this);
  tmSpeech->setInterval(100);
  connect(tmSpeech, &QTimer::timeout, this, &TfmVaronelMain::tmSpeechTimer);
  tmSpeech->start();
  // The hint handler: every hint of the program shows in two lines.
  qApp->installEventFilter(this);
  updateCommands();
}

shell::TfmVaronelMain::~TfmVaronelMain() {
  qApp->removeEventFilter(this);
  if (fmVaronelMain == this) fmVaronelMain = nullptr;
}

void shell::TfmVaronelMain::setDialogs(std::unique_ptr<MainDialogs> dialogs) {
  dialogs_ = dialogs ? std::move(dialogs) : std::make_unique<MainDialogs>();
}

namespace shell {
namespace {

// One action with its caption, two-line hint and shortcut, run by `slot`.
QAction* newAction(TfmVaronelMain* owner, const char* name, const QString& caption,
                   const QString& hint, const QKeySequence& shortcut,
                   const std::function<void()>& run) {
  auto* a = new QAction(caption, owner);
  a->setObjectName(QLatin1String(name));
  a->setToolTip(hint);
  if (!shortcut.isEmpty()) a->setShortcut(shortcut);
  QObject::connect(a, &QAction::triggered, owner, [run] {
    try {
      run();
    } catch (const vrn::SilentAbort&) {
      // The command needed a document window and there was none.
    }
  });
  return a;
}

// A standard editing action: it works on the focused editor of the active document.
template <typename Edit>
QAction* newEditorAction(TfmVaronelMain* owner, const char* name, const QString& caption,
                         const QString& hint, const QKeySequence& shortcut, Edit edit) {
  auto* a = new QAction(caption, owner);
  a->setObjectName(QLatin1String(name));
  a->setToolTip(hint);
  if (!shortcut.isEmpty()) a->setShortcut(shortcut);
  QObject::connect(a, &QAction::triggered, owner, [owner, edit] {
    TfmMDIChild* child = owner->activeChildOrNull();
    if (!child || !child->ActiveEditor()) return;
    edit(child->ActiveEditor());
  });
  return a;
}

void mergeCharFormat(QTextEdit* editor, const QTextCharFormat& format) {
  QTextCursor c = editor->textCursor();
  c.mergeCharFormat(format);
  editor->mergeCurrentCharFormat(format);
}

QIcon standardIcon(QStyle::StandardPixmap pixmap) {
  return QApplication::style()->standardIcon(pixmap);
}

// The menu bar's own style: Alt pressed and let go alone takes the keyboard to the
// bar, whose arrows then walk the menus. Qt's Fusion style, the one used where no
// desktop sets another, leaves Alt alone, and colours a menu's title only while the
// menu is open: the title the keyboard stands on is coloured as an open one.
class MenuBarStyle : public QProxyStyle {
public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_MenuBarItem && widget && widget->hasFocus() &&
        option->state.testFlag(State_Selected)) {
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QStyleOptionMenuItem shown = *item;
        shown.state |= State_Sunken;
        QProxyStyle::drawControl(element, &shown, painter, widget);
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

// The letter a key press types, upper-cased; none for other keys.
QChar typedLetter(const QKeyEvent& key) {
  const QString typed = key.text();
  if (!typed.isEmpty() && typed.at(0).isLetter()) return typed.at(0).toUpper();
  if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) return QChar(u'A' + (key.key() - Qt::Key_A));
  return {};
}

}  // namespace
}  // namespace shell

void shell::TfmVaronelMain::createFileActions() {
  actFileNew = newAction(this, "actFileNew", QStringLiteral("Yeni"),
                         QStringLiteral("Yeni (Ctrl+N)|Yeni sənəd yaradır"),
                         QKeySequence(Qt::CTRL | Qt::Key_N), [this] { actFileNewExecute(); });
  actFileNew->setIcon(standardIcon(QStyle::SP_FileIcon));
  actFileOpen = newAction(this, "actFileOpen", QStringLiteral("Aç"),
                          QStringLiteral("Aç (Ctrl+O)|Mövcud olan sənədi açır"),
                          QKeySequence(Qt::CTRL | Qt::Key_O), [this] { actFileOpenExecute(); });
  actFileOpen->setIcon(standardIcon(QStyle::SP_DialogOpenButton));
  actFileClose = newAction(this, "actFileClose", QStringLiteral("Bağla"),
                           QStringLiteral("Bağla|Cari sənədi bağlayır"), {},
                           [this] { actFileCloseExecute(); });
  actFileCloseAll = newAction(this, "actFileCloseAll", QStringLiteral("Hamısını bağla"), {}, {},
                              [this] { actFileCloseAllExecute(); });
  actFileSave = newAction(this, "actFileSave", QStringLiteral("Sənədi yadda saxla"),
                          QStringLiteral("Sənədi yadda saxla (Ctrl+S)|Cari sənədi yadda saxlayır"),
                          QKeySequence(Qt::CTRL | Qt::Key_S), [this] { actFileSaveExecute(); });
  actFileSave->setIcon(standardIcon(QStyle::SP_DialogSaveButton));
  actFileSaveAs =
      newAction(this, "actFileSaveAs", QStringLiteral("Fərqli yadda saxla"),
                QStringLiteral("Fərqli yadda saxla|Cari sənədi fərqli adla yadda saxlayır"), {},
                [this] { actFileSaveAsExecute(); });
  actFileSaveOriginal = newAction(
      this, "actFileSaveOriginal", QStringLiteral("Orijinalı yadda saxla"),
      QStringLiteral("Orijinalı yadda saxla|Yalnız orijinalı mətn faylında yadda saxlayır"), {},
      [this] { actFileSaveOriginalExecute(); });
  actFileSaveTranslation = newAction(
      this, "actFileSaveTranslation", QStringLiteral("Tərcüməni yadda saxla"),
      QStringLiteral("Tərcüməni yadda saxla|Yalnız tərcüməni mətn faylında yadda saxlayır"), {},
      [this] { actFileSaveTranslationExecute(); });
  actFilePrintOriginal = newAction(this, "actFilePrintOriginal", QStringLiteral("Orijinalı çap et"),
                                   QStringLiteral("Orijinalı çap et|Orijinal mətni çap edir"), {},
                                   [this] { actFilePrintOriginalExecute(); });
  actFilePrintTranslation =
      newAction(this, "actFilePrintTranslation", QStringLiteral("Tərcüməni çap et"),
                QStringLiteral("Tərcüməni çap et (Ctrl+P)|Tərcümədə alınmuş mətni çap edir"),
                QKeySequence(Qt::CTRL | Qt::Key_P), [this] { actFilePrintTranslationExecute(); });
  actExitApplication = newAction(this, "actExitApplication", QStringLiteral("Çıxış"),
                                 QStringLiteral("Çıxış|Proqramdan çıxır"), {},
                                 [this] { actExitApplicationExecute(); });
}

void shell::TfmVaronelMain::createEditActions() {
  actEditUndo =
      newEditorAction(this, "actEditUndo", QStringLiteral("İmtina"),
                      QStringLiteral("İmtina (Ctrl+Z)|Son hərəkəti geri qaytarır"),
                      QKeySequence(Qt::CTRL | Qt::Key_Z), [](QTextEdit* e) { undoIn(e); });
  actEditCut = newEditorAction(
      this, "actEditCut", QStringLiteral("Kəs"),
      QStringLiteral("Kəs (Ctrl+X)|Seçilmiş hissəni kəsərək buferdə yadda saxlayır"),
      QKeySequence(Qt::CTRL | Qt::Key_X), [](QTextEdit* e) { e->cut(); });
  actEditCopy = newEditorAction(
      this, "actEditCopy", QStringLiteral("Köçür"),
      QStringLiteral("Köçür (Ctrl+C)|Seçilmiş hissəni köçürərək buferdə yadda saxlayır"),
      QKeySequence(Qt::CTRL | Qt::Key_C), [](QTextEdit* e) { e->copy(); });
  actEditPaste = newAction(this, "actEditPaste", QStringLiteral("Əlavə et"),
                           QStringLiteral("Əlavə et (Ctrl+V)|Buferdəki fraqmenti mətnə əlavə edir"),
                           QKeySequence(Qt::CTRL | Qt::Key_V), [this] { actEditPasteExecute(); });
  EditSelectAll1 =
      newEditorAction(this, "EditSelectAll1", QStringLiteral("Hamısını seç"),
                      QStringLiteral("Hamısını seç (Ctrl+A)|Bütün sənədi seçir"),
                      QKeySequence(Qt::CTRL | Qt::Key_A), [](QTextEdit* e) { e->selectAll(); });
  actEditFind = newAction(this, "actEditFind", QStringLiteral("Axtar..."),
                          QStringLiteral("Axtar (Ctrl+F)|Verilmiş mətni axtarır"),
                          QKeySequence(Qt::CTRL | Qt::Key_F), [this] { actEditFindExecute(); });
  actReplace =
      newAction(this, "actReplace", QStringLiteral("Əvəz et..."),
                QStringLiteral("Əvəz et (Ctrl+H)|Verilmiş mətni axtarır və onu əvəz edir "),
                QKeySequence(Qt::CTRL | Qt::Key_H), [this] { actReplaceExecute(); });
  actEditUndo->setIcon(toolIcon(ToolIcon::Undo));
}

void shell::TfmVaronelMain::createFormatActions() {
  auto fontAction = [this](const char* name, const QString& iconText, const QString& hint,
                           const QKeySequence& key, auto apply) {
    QAction* a = newEditorAction(this, name, QString(), hint, key, apply);
    a->setIconText(iconText);
    a->setCheckable(true);
    return a;
  };
  actRichEditBold =
      fontAction("actRichEditBold", QStringLiteral("Q"),
                 QStringLiteral("Qalın (Ctrl+B)|Seçilmiş mətni qalın şriftlə göstərir"),
                 QKeySequence(Qt::CTRL | Qt::Key_B), [this](QTextEdit* e) {
                   QTextCharFormat f;
                   f.setFontWeight(actRichEditBold->isChecked() ? QFont::Bold : QFont::Normal);
                   mergeCharFormat(e, f);
                 });
  actRichEditItalic =
      fontAction("actRichEditItalic", QStringLiteral("K"),
                 QStringLiteral("Kursiv (Ctrl+I)|Seçilmiş mətni kursiv şriftlə göstərir"),
                 QKeySequence(Qt::CTRL | Qt::Key_I), [this](QTextEdit* e) {
                   QTextCharFormat f;
                   f.setFontItalic(actRichEditItalic->isChecked());
                   mergeCharFormat(e, f);
                 });
  actRichEditUnderline =
      fontAction("actRichEditUnderline", QStringLiteral("A"),
                 QStringLiteral("Altı xətli (Ctrl+U)|Seçilmiş mətni altı xətli şriftlə göstərir"),
                 QKeySequence(Qt::CTRL | Qt::Key_U), [this](QTextEdit* e) {
                   QTextCharFormat f;
                   f.setFontUnderline(actRichEditUnderline->isChecked());
                   mergeCharFormat(e, f);
                 });
  auto alignAction = [this](const char* name, const QString& iconText, const QString& hint,
                            Qt::Alignment alignment) {
    QAction* a = newEditorAction(this, name, QString(), hint, {},
                                 [alignment](QTextEdit* e) { e->setAlignment(alignment); });
    a->setIconText(iconText);
    return a;
  };
  actRichEditAlignLeft = alignAction(
      "actRichEditAlignLeft", QStringLiteral("⇤"),
      QStringLiteral(
          "Sol tərəfə görə bərabərləşdir|Seçilmiş mətni sol tərəfə görə bərabərləşdirir"),
      Qt::AlignLeft);
  actRichEditAlignCenter = alignAction(
      "actRichEditAlignCenter", QStringLiteral("↔"),
      QStringLiteral("Ortaya görə bərabərləşdir|Seçilmiş mətni ortaya görə bərabərləşdirir"),
      Qt::AlignHCenter);
  actRichEditAlignRight = alignAction(
      "actRichEditAlignRight", QStringLiteral("⇥"),
      QStringLiteral(
          "Sağ tərəfə görə bərabərləşdir|Seçilmiş mətni sağ tərəfə görə bərabərləşdirir"),
      Qt::AlignRight);
  actRichEditBullets = newEditorAction(
      this, "actRichEditBullets", QStringLiteral("&Bullets"),
      QStringLiteral("Markerli siyahı|Seçilmiş abzaslara marker qeyd edir"), {}, [](QTextEdit* e) {
        QTextCursor c = e->textCursor();
        if (QTextList* list = c.currentList()) {
          // Out of the list: every selected paragraph leaves it.
          QTextBlockFormat plain;
          plain.setIndent(0);
          for (QTextBlock b = e->document()->findBlock(c.selectionStart());
               b.isValid() && b.position() <= c.selectionEnd(); b = b.next())
            list->remove(b);
          c.setBlockFormat(plain);
          return;
        }
        c.createList(QTextListFormat::ListDisc);
      });
  actRichEditBullets->setIconText(QStringLiteral("•"));
}

void shell::TfmVaronelMain::createTranslationActions() {
  actTranslate = newAction(this, "actTranslate", QStringLiteral("Tərcümə"),
                           QStringLiteral("Tərcümə (F9)|Cari sənədi tərcümə edir"),
                           QKeySequence(Qt::Key_F9), [this] { actTranslateExecute(); });
  actVariants =
      newAction(this, "actVariants", QStringLiteral("Variantlar"),
                QStringLiteral("Tərcümə variantları |Söz üçün tərcümə variantlarını göstərir"), {},
                [this] { actVariantsExecute(); });
  actVariants->setCheckable(true);
  actVariants->setChecked(true);
  actSpeech =
      newAction(this, "actSpeech", text(kSpeak),
                QStringLiteral("Səsləndir (yalnız ingilis) (F5)|Seçilmiş hissəni səsləndirir"),
                QKeySequence(Qt::Key_F5), [this] { actSpeechExecute(); });
  // The menus and the tool row show the command through stand-ins of their own; its
  // key works where the command belongs to the window.
  addAction(actSpeech);
}

void shell::TfmVaronelMain::createViewActions() {
  actVertDiv = newAction(this, "actVertDiv", QStringLiteral("Şaquli bölünmə"),
                         QStringLiteral("Şaquli bölünmə|Orijinal və tərcüməni şaquli xətlə ayırır"),
                         {}, [this] { actVertDivExecute(); });
  actHorDiv = newAction(this, "actHorDiv", QStringLiteral("Üfüqi bölünmə"),
                        QStringLiteral("Üfüqi bölünmə|Orijinal və tərcüməni üfüqi xətlə ayırır"),
                        {}, [this] { actHorDivExecute(); });
  // The menu names the keys of the numeric pad. Ctrl++ of the main block (which the
  // hints name) zooms as well, wherever the keyboard is: "+" is a key of its own on
  // some layouts and a shifted "=" on others. The window system reports a shifted
  // "=" as Ctrl++ and as Ctrl+Shift+= at once, and a key that two sequences of the
  // window answer to does nothing, so each key press meets one sequence: Ctrl++
  // (also the pad's "+", reported without the pad where the pad's own sequence is
  // not known) and Ctrl+= for the key unshifted.
  actZoomIn = newAction(
      this, "actZoomIn", QStringLiteral("Miqyası böyüt"),
      QStringLiteral("Miqyası böyüt (Ctrl++)|Mətnin miqyasını böyüdür"),
      QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)),
      [this] { actZoomInExecute(); });
  actZoomIn->setShortcuts({actZoomIn->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                           QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  actZoomOut = newAction(
      this, "actZoomOut", QStringLiteral("Miqyası kiçilt"),
      QStringLiteral("Miqyası kiçilt (Ctrl+-)|Mətnin miqyasını kiçildir"),
      QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)),
      [this] { actZoomOutExecute(); });
  actZoomOut->setShortcuts({actZoomOut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus)});
  auto toggle = [this](const char* name, const QString& caption, const QString& hint, auto show) {
    auto* a = new QAction(caption, this);
    a->setObjectName(QLatin1String(name));
    a->setToolTip(hint);
    a->setCheckable(true);
    a->setChecked(true);
    connect(a, &QAction::toggled, this, show);
    return a;
  };
  actShowToolbar = toggle("actShowToolbar", QStringLiteral("Alətlər paneli"),
                          QStringLiteral("|Alətlər paneli göstər/gizlət"), [this](bool on) {
                            for (QToolBar* bar : toolBars_) bar->setVisible(on);
                          });
  actShowTabs = toggle("actShowTabs", QStringLiteral("Sənəd başlıqları"),
                       QStringLiteral("|Sənəd başlıqlarını göstər/gizlət"),
                       [this](bool) { updateCommands(); });
  actShowStatusBar = toggle("actShowStatusBar", QStringLiteral("Vəziyyət sətri"),
                            QStringLiteral("|Vəziyyət sətrini göstər/gizlət"),
                            [this](bool on) { statusBar()->setVisible(on); });
}

void shell::TfmVaronelMain::createWindowActions() {
  WindowCascade2 = new QAction(QStringLiteral("Kaskad düzülüş"), this);
  WindowCascade2->setObjectName(QStringLiteral("WindowCascade2"));
  connect(WindowCascade2, &QAction::triggered, this, [this] { cascade(); });
  WindowTileVertical2 = new QAction(QStringLiteral("Mozaik düzülüş"), this);
  WindowTileVertical2->setObjectName(QStringLiteral("WindowTileVertical2"));
  connect(WindowTileVertical2, &QAction::triggered, this, [this] { tileSideBySide(); });
}

void shell::TfmVaronelMain::createHelpActions() {
  actHelp = newAction(this, "actHelp", QStringLiteral("Kömək"),
                      QStringLiteral("Kömək (F1)|Proqramdan istifadə qaydaları"),
                      QKeySequence(Qt::Key_F1), [this] { actHelpExecute(); });
  actRecommendations = newAction(this, "actRecommendations", QStringLiteral("Tövsiyələr"),
                                 QStringLiteral("Keyfiyyətli tərcümə almaq üçün tövsiyələr"), {},
                                 [this] { actRecommendationsExecute(); });
  actCheckForNewVersion =
      newAction(this, "actCheckForNewVersion", QStringLiteral("Yeni versiyanın olmasını yoxla"), {},
                {}, [this] { actCheckForNewVersionExecute(); });
  actVaronelWebsite = newAction(this, "actVaronelWebsite", QStringLiteral("Varonelin vebsaytı"), {},
                                {}, [this] { actVaronelWebsiteExecute(); });
  actAbout =
      newAction(this, "actAbout", QStringLiteral("Proqram haqqında"),
                QStringLiteral("Proqram haqqında informasiya"), {}, [this] { actAboutExecute(); });
}

void shell::TfmVaronelMain::createMenus() {
  // Menu entries whose caption differs from the action's get an action of their own
  // that triggers it.
  auto alias = [this](QAction* action, const QString& caption) {
    auto* a = new QAction(caption, this);
    a->setToolTip(action->toolTip());
    a->setShortcut(action->shortcut());
    a->setShortcutContext(Qt::WidgetShortcut);  // the action itself owns the key
    connect(a, &QAction::triggered, action, &QAction::trigger);
    connect(action, &QAction::changed, a, [a, action] { a->setEnabled(action->isEnabled()); });
    return a;
  };
  QAction* undoItem = alias(actEditUndo, QStringLiteral("İmtina"));
  QAction* cutItem = alias(actEditCut, QStringLiteral("Kəs"));
  QAction* copyItem = alias(actEditCopy, QStringLiteral("Köçür"));
  QAction* pasteItem = alias(actEditPaste, QStringLiteral("Əlavə et"));
  QAction* speechItem = alias(actSpeech, text(kSpeakMenu));
  speechItem->setObjectName(QStringLiteral("speechMenuItem"));
  connect(actSpeech, &QAction::changed, speechItem, [this, speechItem] {
    speechItem->setText(text(actSpeech->text() == text(kStop) ? kStop : kSpeakMenu));
  });

  QMenu* file = menuBar()->addMenu(QStringLiteral("Fayl"));
  file->addActions({actFileNew, actFileOpen, actFileClose, actFileCloseAll});
  file->addSeparator();
  QMenu* save = file->addMenu(QStringLiteral("Yadda saxla"));
  save->addAction(actFileSave);
  save->addSeparator();
  save->addActions({actFileSaveOriginal, actFileSaveTranslation});
  file->addAction(actFileSaveAs);
  file->addSeparator();
  QMenu* print = file->addMenu(QStringLiteral("Çap et"));
  print->addActions({actFilePrintOriginal, actFilePrintTranslation});
  file->addSeparator();
  file->addAction(actExitApplication);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("Redaktə"));
  edit->addAction(undoItem);
  edit->addSeparator();
  edit->addActions({cutItem, copyItem, pasteItem});
  edit->addSeparator();
  edit->addAction(EditSelectAll1);
  edit->addSeparator();
  edit->addActions({actEditFind, actReplace});

  QMenu* view = menuBar()->addMenu(QStringLiteral("Görünüş"));
  view->addActions({actVertDiv, actHorDiv});
  view->addSeparator();
  view->addActions({actShowToolbar, actShowTabs, actShowStatusBar});
  view->addSeparator();
  view->addActions({actZoomIn, actZoomOut});

  QMenu* translation = menuBar()->addMenu(QStringLiteral("Tərcümə"));
  translation->addActions({actTranslate, actVariants});
  translation->addSeparator();
  translation->addAction(speechItem);

  mnWindow = menuBar()->addMenu(QStringLiteral("Pəncərə"));
  connect(mnWindow, &QMenu::aboutToShow, this, &TfmVaronelMain::fillWindowMenu);
  fillWindowMenu();

  QMenu* help = menuBar()->addMenu(QStringLiteral("Kömək"));
  help->addActions({actHelp, actRecommendations});
  help->addSeparator();
  help->addActions({actCheckForNewVersion, actVaronelWebsite});
  help->addSeparator();
  help->addAction(actAbout);

  pmEditor = new QMenu(this);
  pmEditor->addActions({actTranslate, actVariants});
  pmEditor->addSeparator();
  pmEditor->addAction(speechItem);
  pmEditor->addSeparator();
  pmEditor->addActions({undoItem, cutItem, copyItem, pasteItem});
  pmEditor->addSeparator();
  pmEditor->addAction(EditSelectAll1);

  // Alt alone and F10 take the keyboard to the menu bar; the arrows walk it, Enter or
  // Down opens a menu and Esc gives the keyboard back.
  auto* barStyle = new MenuBarStyle;
  barStyle->setParent(menuBar());
  menuBar()->setStyle(barStyle);
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(f10, &QShortcut::activated, this, &TfmVaronelMain::enterMenuBar);

  pmTab = new QMenu(this);
  pmTab->addActions({actFileClose, actFileCloseAll});
  pmTab->addSeparator();
  pmTab->addAction(actFileSave);
  pmTab->addSeparator();
  pmTab->addAction(actTranslate);
}

// The keys of the menus: Alt with a menu's first letter opens it (every menu of the
// bar starts with its own letter), and Alt with any other letter does nothing, so
// that no letter typed with Alt reaches the document. A letter typed while the bar
// has the keyboard (after Alt, F10 or Esc from a menu) leaves the bar and is typed
// where the keyboard was, never lost.
bool shell::TfmVaronelMain::menuKeyPressed(QWidget* target, QKeyEvent* key) {
  const QChar letter = typedLetter(*key);
  if (letter.isNull()) return false;
  const Qt::KeyboardModifiers held = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  QMenuBar* bar = menuBar();
  if (held == Qt::AltModifier) {
    for (QAction* menu : bar->actions()) {
      if (!menu->isVisible() || !menu->isEnabled() || menu->text().isEmpty() ||
          menu->text().at(0).toUpper() != letter)
        continue;
      // As after a tap of Alt: Esc from the menu leaves the keyboard on the bar,
      // and leaving the bar gives it back where it was.
      if (!bar->hasFocus()) enterMenuBar();
      bar->setActiveAction(menu);
      if (QMenu* opened = menu->menu())
        for (QAction* entry : opened->actions())
          if (!entry->isSeparator() && entry->isEnabled() && entry->isVisible()) {
            opened->setActiveAction(entry);
            break;
          }
      return true;
    }
    return true;
  }
  if (target != bar || held != Qt::NoModifier || QApplication::activePopupWidget()) return false;
  // Esc takes the bar out of its keyboard mode and gives the keyboard back.
  QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &leave);
  if (QApplication::focusWidget() == bar)
    if (TfmMDIChild* child = activeChildOrNull()) child->FocusActiveEditor();
  QWidget* typing = QApplication::focusWidget();
  if (typing && typing != bar) QCoreApplication::sendEvent(typing, key);
  return true;
}

void shell::TfmVaronelMain::enterMenuBar() {
  // The bar goes into its keyboard mode as after a tap of Alt: the press reaches it
  // through the window, where it watches for Alt, and the release switches the mode.
  // The events carry the modifiers held before the key, as the window system sends
  // them (a key event of Alt itself reads them with Alt switched).
  QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(this, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(this, &release);
}

void shell::TfmVaronelMain::fillWindowMenu() {
  mnWindow->clear();
  mnWindow->addActions({WindowCascade2, WindowTileVertical2});
  mnWindow->addSeparator();
  const TfmMDIChild* active = activeChildOrNull();
  int number = 0;
  for (TfmMDIChild* child : documents_) {
    QAction* a =
        mnWindow->addAction(QStringLiteral("&%1 %2").arg(++number).arg(child->windowTitle()));
    a->setCheckable(true);
    a->setChecked(child == active);
    connect(a, &QAction::triggered, this, [this, child] {
      if (QMdiSubWindow* sub = subWindowOf(child)) mdiArea->setActiveSubWindow(sub);
    });
  }
}

namespace shell {
namespace {

// A flat button with its own caption and hint that runs an action and follows its
// enabled state.
QToolButton* speedButton(QWidget* parent, const char* name, const QString& caption,
                         const QString& hint, QAction* action) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QLatin1String(name));
  b->setText(caption);
  b->setToolTip(hint);
  b->setAutoRaise(true);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QObject::connect(b, &QToolButton::clicked, action, &QAction::trigger);
  QObject::connect(action, &QAction::changed, b,
                   [b, action] { b->setEnabled(action->isEnabled()); });
  return b;
}

}  // namespace
}  // namespace shell

void shell::TfmVaronelMain::createToolBars() {
  auto newBar = [this](const char* name) {
    QToolBar* bar = addToolBar(QString::fromLatin1(name));
    bar->setObjectName(QLatin1String(name));
    bar->setMovable(false);
    bar->setIconSize(QSize(16, 16));
    toolBars_.push_back(bar);
    return bar;
  };
  QToolBar* standard = newBar("tbStandard");
  standard->addActions({actFileNew, actFileOpen});
  auto dropDown = [standard](QAction* action, QMenu* menu) {
    standard->addAction(action);
    auto* button = qobject_cast<QToolButton*>(standard->widgetForAction(action));
    if (!button) return;
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
  };
  auto* saveMenu = new QMenu(this);
  saveMenu->addAction(actFileSave);
  saveMenu->addSeparator();
  saveMenu->addActions({actFileSaveOriginal, actFileSaveTranslation});
  dropDown(actFileSave, saveMenu);
  standard->addSeparator();
  auto* printMenu = new QMenu(this);
  printMenu->addActions({actFilePrintOriginal, actFilePrintTranslation});
  actFilePrintTranslation->setIcon(toolIcon(ToolIcon::Print));
  dropDown(actFilePrintTranslation, printMenu);
  standard->addSeparator();
  actEditCut->setIcon(toolIcon(ToolIcon::Cut));
  actEditCopy->setIcon(toolIcon(ToolIcon::Copy));
  actEditPaste->setIcon(toolIcon(ToolIcon::Paste));
  standard->addActions({actEditUndo, actEditCut, actEditCopy, actEditPaste});
  standard->addSeparator();
  actEditFind->setIcon(toolIcon(ToolIcon::Find));
  standard->addAction(actEditFind);

  QToolBar* translation = newBar("tbTranslation");
  cbDirection = new QComboBox;
  cbDirection->setObjectName(QStringLiteral("cbDirection"));
  cbDirection->addItems({QStringLiteral("İngilis-Azərbaycan"), QStringLiteral("Azərbaycan-İngilis"),
                         QStringLiteral("Türk-Azərbaycan")});
  cbDirection->setToolTip(
      QStringLiteral("Tərcümə istiqaməti|Sənədin tərcümə istiqamətini dəyişir"));
  connect(cbDirection, &QComboBox::activated, this, [this] { cbDirectionChange(); });
  translation->addWidget(cbDirection);
  btTranslate = speedButton(this, "btTranslate", QStringLiteral("Tərcümə"),
                            QStringLiteral("Tərcümə (F9)|Sənədi tərcümə edir"), actTranslate);
  btVariants = speedButton(
      this, "btVariants", QStringLiteral("Variantlar"),
      QStringLiteral("Tərcümə variantları |Söz üçün tərcümə variantlarını göstərir"), actVariants);
  btVariants->setCheckable(true);
  btVariants->setChecked(true);
  // The button toggles itself; the action's mark follows it.
  disconnect(btVariants, &QToolButton::clicked, actVariants, &QAction::trigger);
  connect(btVariants, &QToolButton::clicked, this,
          [this] { actVariants->setChecked(btVariants->isChecked()); });
  btSpeech = speedButton(
      this, "btSpeech", text(kSpeak),
      QStringLiteral("Səsləndir (F5)|Seçilmiş hissəni səsləndirir (yalnız ingilis)"), actSpeech);
  btSpeech->setCheckable(true);
  btHelp = speedButton(this, "btHelp", QStringLiteral("Kömək"),
                       QStringLiteral("Kömək (F1)|Proqramdan istifadə qaydaları"), actHelp);
  btHelp->setIcon(standardIcon(QStyle::SP_MessageBoxQuestion));
  btHelp->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (QToolButton* b : {btTranslate, btVariants, btSpeech, btHelp}) translation->addWidget(b);

  addToolBarBreak();
  QToolBar* font = newBar("tbFont");
  cbFontName = new QFontComboBox;
  cbFontName->setObjectName(QStringLiteral("cbFontName"));
  cbFontName->setCurrentFont(QFont(QStringLiteral("Arial")));
  cbFontName->setToolTip(QStringLiteral("<srift>"));
  connect(cbFontName, &QComboBox::textActivated, this, [this] { cbFontNameChange(); });
  font->addWidget(cbFontName);
  cbFontSize = new QComboBox;
  cbFontSize->setObjectName(QStringLiteral("cbFontSize"));
  cbFontSize->setEditable(true);
  cbFontSize->setInsertPolicy(QComboBox::NoInsert);
  for (const char* size : kFontSizes) cbFontSize->addItem(QLatin1String(size));
  cbFontSize->setCurrentText(QStringLiteral("12"));
  cbFontSize->setToolTip(QStringLiteral("<olcu>"));
  connect(cbFontSize, &QComboBox::textActivated, this, [this] { cbFontSizeChange(); });
  font->addWidget(cbFontSize);

  QToolBar* format = newBar("tbFormat");
  format->addActions({actRichEditBold, actRichEditItalic, actRichEditUnderline});
  format->addSeparator();
  format->addActions({actRichEditAlignLeft, actRichEditAlignCenter, actRichEditAlignRight});
  format->addSeparator();
  format->addAction(actRichEditBullets);

  QToolBar* view = newBar("tbView");
  clPicker = new ColourPicker;
  clPicker->setObjectName(QStringLiteral("clPicker"));
  clPicker->setToolTip(QStringLiteral("<reng>"));
  connect(clPicker, &ColourPicker::colourPicked, this, [this] { clPickerChange(); });
  view->addWidget(clPicker);
  btVertDiv = speedButton(
      this, "btVertDiv", QStringLiteral("▥"),
      QStringLiteral("Şaquli bölünmə|Orijinal və tərcüməni şaquli xətlə ayırır"), actVertDiv);
  btHorDiv = speedButton(this, "btHorDiv", QStringLiteral("▤"),
                         QStringLiteral("Üfüqi bölünmə|Orijinal və tərcüməni üfüqi xətlə ayırır"),
                         actHorDiv);
  cbZoom = new QComboBox;
  cbZoom->setObjectName(QStringLiteral("cbZoom"));
  for (const char* step : kZoomSteps) cbZoom->addItem(QLatin1String(step));
  cbZoom->setCurrentText(QStringLiteral("100%"));
  cbZoom->setToolTip(QStringLiteral("<miqyas>"));
  connect(cbZoom, &QComboBox::activated, this, [this] { cbZoomChange(); });
  btZoomIn =
      speedButton(this, "btZoomIn", QStringLiteral("+"),
                  QStringLiteral("Miqyası böyüt (Ctrl++)|Mətnin miqyasını böyüdür"), actZoomIn);
  btZoomOut =
      speedButton(this, "btZoomOut", QStringLiteral("−"),
                  QStringLiteral("Miqyası kiçilt (Ctrl+-)|Mətnin miqyasını kiçildir"), actZoomOut);
  view->addWidget(btVertDiv);
  view->addWidget(btHorDiv);
  view->addWidget(cbZoom);
  view->addWidget(btZoomIn);
  view->addWidget(btZoomOut);

  for (QToolBar* bar : toolBars_) bar->setStyleSheet(flatButtonStyle());
}

void shell::TfmVaronelMain::createTabRow() {
  pnlTabs = new QWidget;
  pnlTabs->setObjectName(QStringLiteral("pnlTabs"));
  auto* row = new QHBoxLayout(pnlTabs);
  row->setContentsMargins(2, 2, 2, 0);
  TabCtrl = new QTabBar;
  TabCtrl->setObjectName(QStringLiteral("TabCtrl"));
  TabCtrl->setExpanding(false);
  TabCtrl->setDocumentMode(true);
  TabCtrl->setFixedHeight(23);
  TabCtrl->setContextMenuPolicy(Qt::CustomContextMenu);
  TabCtrl->installEventFilter(this);
  connect(TabCtrl, &QTabBar::currentChanged, this, [this] { TabCtrlChange(); });
  connect(TabCtrl, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { pmTab->popup(TabCtrl->mapToGlobal(at)); });
  row->addWidget(TabCtrl);
  row->addStretch(1);
  pnlTabs->hide();
}

void shell::TfmVaronelMain::createStatusBar() {
  constexpr int kWidths[5] = {150, 40, 40, 40, 40};
  for (int i = 0; i < 5; ++i) {
    StatusPanels[i] = new QLabel;
    StatusPanels[i]->setMinimumWidth(kWidths[i]);
    statusBar()->addWidget(StatusPanels[i]);
  }
}

// --- document windows as the commands see them

shell::TfmMDIChild* shell::TfmVaronelMain::activeChildOrNull() const {
  // The current sub-window stays current while another top-level window has the focus.
  const QMdiSubWindow* sub = mdiArea->currentSubWindow();
  if (!sub) return nullptr;
  auto* child = qobject_cast<TfmMDIChild*>(sub->widget());
  if (!child) return nullptr;
  // A closed window waits to be freed; it is no longer a document.
  return std::find(documents_.begin(), documents_.end(), child) != documents_.end() ? child
                                                                                    : nullptr;
}

shell::TfmMDIChild* shell::TfmVaronelMain::ActiveChild() const {
  TfmMDIChild* child = activeChildOrNull();
  if (!child) throw vrn::SilentAbort();
  return child;
}

shell::TranslationTarget* shell::TfmVaronelMain::activeTranslationTarget() const {
  const QMdiSubWindow* sub = mdiArea->currentSubWindow();
  if (!sub) return nullptr;
  return dynamic_cast<TranslationTarget*>(sub->widget());
}

QMdiSubWindow* shell::TfmVaronelMain::subWindowOf(TfmMDIChild* child) const {
  for (QMdiSubWindow* sub : mdiArea->subWindowList())
    if (sub->widget() == child) return sub;
  return nullptr;
}

QTextEdit* shell::TfmVaronelMain::activeEditor() const {
  TfmMDIChild* child = activeChildOrNull();
  return child ? child->ActiveEditor() : nullptr;
}

void shell::TfmVaronelMain::updateCommands() {
  const bool any = !documents_.empty();
  pnlTabs->setVisible(any && actShowTabs->isChecked());
  const QList<QAction*> alwaysOn = {actFileNew,        actFileOpen,          actExitApplication,
                                    actHelp,           actRecommendations,   actAbout,
                                    actVaronelWebsite, actCheckForNewVersion};
  for (QAction* a : findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
    if (alwaysOn.contains(a) || a->menu()) continue;
    if (a == actShowToolbar || a == actShowTabs || a == actShowStatusBar) continue;
    a->setEnabled(any);
  }
  for (QWidget* w :
       std::initializer_list<QWidget*>{cbDirection, cbFontName, cbFontSize, cbZoom, clPicker})
    w->setEnabled(any);
  // The window list entries and view switches work without a document.
  WindowCascade2->setEnabled(any);
  WindowTileVertical2->setEnabled(any);
}

void shell::TfmVaronelMain::setDirectionTools(int direction) {
  const bool speech = direction != kDirectionTrAz;
  const bool variants = direction == kDirectionEnAz;
  actSpeech->setEnabled(speech);
  btSpeech->setEnabled(speech);
  actVariants->setEnabled(variants);
  btVariants->setEnabled(variants);
}

void shell::TfmVaronelMain::showDirection(int direction) {
  cbDirection->setCurrentIndex(direction);
  setDirectionTools(direction);
}

void shell::TfmVaronelMain::updateTabCaption(TfmMDIChild* child) {
  const auto at = std::find(documents_.begin(), documents_.end(), child);
  if (at == documents_.end()) return;
  const int tab = static_cast<int>(at - documents_.begin());
  TabCtrl->setTabText(tab, child->windowTitle());
  // A document changed since it was saved is marked beside its caption, which stays
  // as it is: a picture on its tab, and a star after the title of its window's
  // frame (and so of the main window, where the window is maximised).
  const bool modified = child->IsModified();
  TabCtrl->setTabIcon(tab, modified ? modifiedDocumentIcon() : QIcon());
  if (QMdiSubWindow* sub = subWindowOf(child))
    sub->setWindowTitle(child->windowTitle() + (modified ? QStringLiteral(" *") : QString()));
}

void shell::TfmVaronelMain::ChildActivated(TfmMDIChild* child) {
  const auto at = std::find(documents_.begin(), documents_.end(), child);
  if (at == documents_.end()) return;
  {
    const QSignalBlocker quiet(TabCtrl);
    TabCtrl->setCurrentIndex(static_cast<int>(at - documents_.begin()));
  }
  cbDirection->setCurrentIndex(child->GetDirection());
  const int zoom = cbZoom->findText(child->GetZoomText());
  if (zoom >= 0) cbZoom->setCurrentIndex(zoom);
  setDirectionTools(child->GetDirection());
  // The status bar and the font tools speak of the document now in front.
  if (QTextEdit* editor = child->ActiveEditor()) {
    const QTextCursor c = editor->textCursor();
    ShowCaretPos(c.positionInBlock(), c.blockNumber());
    ShowSelAttributes(editor);
  }
  ShowTranslationStopped(child->wasStopped());
}

void shell::TfmVaronelMain::ShowTranslationStopped(bool stopped) {
  StatusPanels[4]->setText(stopped ? QStringLiteral("Tərcümə dayandırıldı") : QString());
}

void shell::TfmVaronelMain::ShowCaretPos(int column, int line) {
  StatusPanels[0]->setText(QStringLiteral("Sətir: %1 Sütun: %2").arg(line + 1).arg(column + 1));
  ShowKeyStates();
}

void shell::TfmVaronelMain::ShowKeyStates() {
  const KeyboardState& keys = keyboardState();
  StatusPanels[1]->setText(keys.isNumLockOn() ? QStringLiteral("NUM") : QString());
  const TfmMDIChild* child = activeChildOrNull();
  StatusPanels[2]->setText(keys.isInsertOn(child ? child->ActiveEditor() : nullptr) ? QStringLiteral("INS")
                                                                                  : QString());
  StatusPanels[3]->setText(keys.isCapsLockOn() ? QStringLiteral("CAP") : QString());
}

namespace shell {
namespace {

// The size of the text at the caret in whole points: its own size, else that of the
// editor's text as a whole (text typed into a new document has no size of its own).
int pointSizeAt(const QTextEdit& editor, const QTextCharFormat& format) {
  const double toPoints = 72.0 / std::max(1, editor.logicalDpiY());
  double points = format.fontPointSize();
  if (points <= 0 && format.hasProperty(QTextFormat::FontPixelSize))
    points = format.intProperty(QTextFormat::FontPixelSize) * toPoints;
  if (points <= 0) {
    const QFont whole = editor.document()->defaultFont();
    points = whole.pointSizeF() > 0 ? whole.pointSizeF() : whole.pixelSize() * toPoints;
  }
  return static_cast<int>(std::lround(points));
}

QString familyAt(const QTextEdit& editor, const QTextCharFormat& format) {
  const QStringList families = format.fontFamilies().toStringList();
  return families.isEmpty() ? editor.document()->defaultFont().family() : families.first();
}

}  // namespace
}  // namespace shell

void shell::TfmVaronelMain::ShowSelAttributes(QTextEdit* editor) {
  if (!editor) return;
  const QTextCharFormat format = editor->currentCharFormat();
  const QSignalBlocker quietName(cbFontName);
  const QSignalBlocker quietSize(cbFontSize);
  cbFontName->setCurrentFont(QFont(familyAt(*editor, format)));
  cbFontSize->setCurrentText(QString::number(pointSizeAt(*editor, format)));
  if (!editor->textCursor().hasSelection()) clPicker->setColour(format.foreground().color());
  actRichEditBold->setChecked(format.fontWeight() >= QFont::Bold);
  actRichEditItalic->setChecked(format.fontItalic());
  actRichEditUnderline->setChecked(format.fontUnderline());
}

bool shell::TfmVaronelMain::VariantsOn() const { return btVariants->isChecked(); }

void shell::TfmVaronelMain::keepFrameOnShow(const QRect& frame) { frameToKeep_ = frame; }

void shell::TfmVaronelMain::fitKeptFrame() {
  if (!frameToKeep_ || !isVisible()) return;
  if (windowState() != Qt::WindowNoState) {
    frameToKeep_.reset();
    return;
  }
  // Until the decoration is known the frame is the client; fitted once it is.
  if (frameGeometry() == geometry()) return;
  const QRect frame = *frameToKeep_;
  frameToKeep_.reset();
  if (frameGeometry() != frame) placeFrame(*this, frame);
}

void shell::TfmVaronelMain::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  fitKeptFrame();
}

void shell::TfmVaronelMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  fitKeptFrame();
}

void shell::TfmVaronelMain::setVariantsOn(bool on) {
  btVariants->setChecked(on);
  actVariants->setChecked(on);
}

// --- commands on the active document

void shell::TfmVaronelMain::actFilePrintOriginalExecute() { ActiveChild()->PrintOriginal(); }
void shell::TfmVaronelMain::actFilePrintTranslationExecute() { ActiveChild()->PrintTranslation(); }
void shell::TfmVaronelMain::actExitApplicationExecute() { close(); }
void shell::TfmVaronelMain::actEditPasteExecute() { ActiveChild()->Paste(); }

void shell::TfmVaronelMain::actEditFindExecute() {
  QTextEdit* editor = ActiveChild()->ActiveEditor();
  if (!editor) return;
  editor->moveCursor(QTextCursor::Start);
  showFindWindow(editor, 0);
}

void shell::TfmVaronelMain::actReplaceExecute() {
  QTextEdit* editor = ActiveChild()->ActiveEditor();
  if (!editor) return;
  editor->moveCursor(QTextCursor::Start);
  showFindWindow(editor, 1);
}

void shell::TfmVaronelMain::actTranslateExecute() {
  TfmMDIChild* child = ActiveChild();
  child->SetTranslateMode(0);
  child->Translate();
}

void shell::TfmVaronelMain::actVariantsExecute() {
  btVariants->setChecked(!btVariants->isChecked());
  actVariants->setChecked(btVariants->isChecked());
}

void shell::TfmVaronelMain::setSpeechCaptions(bool speaking) {
  btSpeech->setChecked(speaking);
  btSpeech->setText(text(speaking ? kStop : kSpeak));
  actSpeech->setText(text(speaking ? kStop : kSpeakMenu));
}

void shell::TfmVaronelMain::actSpeechExecute() {
  if (VrnAction && VrnAction->Speaking) {
    stopSpeaking();
    setSpeechCaptions(false);
    return;
  }
  TfmMDIChild* child = ActiveChild();
  setSpeechCaptions(true);
  // The English side: the source of an English to Azerbaijani document, the
  // translation of an Azerbaijani to English one; the selection, or all of it.
  QTextEdit* editor = nullptr;
  if (child->GetDirection() == kDirectionEnAz) editor = child->OriginalEditor();
  if (child->GetDirection() == kDirectionAzEn) editor = child->TranslationEditor();
  if (!editor) return;
  const QTextCursor c = editor->textCursor();
  speakText(c.hasSelection() ? c.selectedText() : editor->toPlainText());
}

void shell::TfmVaronelMain::tmSpeechTimer() {
  if (VrnAction && VrnAction->Speaking) return;
  if (btSpeech->isChecked()) setSpeechCaptions(false);
}

void shell::TfmVaronelMain::actVertDivExecute() { ActiveChild()->SetSplit(0); }
void shell::TfmVaronelMain::actHorDivExecute() { ActiveChild()->SetSplit(1); }

void shell::TfmVaronelMain::actZoomInExecute() {
  if (cbZoom->currentIndex() > 0) cbZoom->setCurrentIndex(cbZoom->currentIndex() - 1);
  cbZoomChange();
}

void shell::TfmVaronelMain::actZoomOutExecute() {
  if (cbZoom->currentIndex() < cbZoom->count() - 1)
    cbZoom->setCurrentIndex(cbZoom->currentIndex() + 1);
  cbZoomChange();
}

void shell::TfmVaronelMain::cbZoomChange() {
  TfmMDIChild* child = activeChildOrNull();
  if (!child) return;
  child->SetZoom(cbZoom->currentText());
  child->FocusActiveEditor();
}

void shell::TfmVaronelMain::cbDirectionChange() {
  TfmMDIChild* child = activeChildOrNull();
  if (!child) return;
  const int direction = cbDirection->currentIndex();
  child->SetDirection(direction);
  // Speech and the variants follow the new direction at once.
  setDirectionTools(direction);
  // A failed load has shown its box; the document keeps the chosen direction.
  if (VrnAction) VrnAction->LoadDirection(direction, true);
  child->UpdateCaption();
  updateTabCaption(child);
  child->setFocus();
  child->FocusActiveEditor();
}

void shell::TfmVaronelMain::cbFontNameChange() {
  QTextEdit* editor = activeEditor();
  if (!editor) return;
  const QString name = cbFontName->currentText();
  if (!QFontDatabase::families().contains(name)) return;
  QTextCharFormat f;
  f.setFontFamilies({name});
  mergeCharFormat(editor, f);
}

void shell::TfmVaronelMain::cbFontSizeChange() {
  TfmMDIChild* child = activeChildOrNull();
  if (!child) return;
  bool ok = false;
  int size = cbFontSize->currentText().trimmed().toInt(&ok);
  if (!ok) size = 12;
  QTextEdit* editor = child->ActiveEditor();
  if (editor && size >= 1 && size <= kLargestFontSize) {
    QTextCharFormat f;
    f.setFontPointSize(size);
    mergeCharFormat(editor, f);
  }
  child->setFocus();
  child->FocusActiveEditor();
}

void shell::TfmVaronelMain::clPickerChange() {
  QTextEdit* editor = activeEditor();
  if (!editor) return;
  QTextCharFormat f;
  f.setForeground(clPicker->colour());
  mergeCharFormat(editor, f);
}

void shell::TfmVaronelMain::TabCtrlChange() {
  const int index = TabCtrl->currentIndex();
  if (index < 0 || index >= static_cast<int>(documents_.size())) return;
  QMdiSubWindow* sub = subWindowOf(documents_[static_cast<std::size_t>(index)]);
  if (!sub) return;
  setUpdatesEnabled(false);
  mdiArea->setActiveSubWindow(sub);
  setUpdatesEnabled(true);
}

// The document windows one over the other, each moved down and right of the one
// before by the height of a title, and each as large as the area leaves it: every
// title shows, and every window shows most of its text.
void shell::TfmVaronelMain::cascade() {
  std::vector<QMdiSubWindow*> windows;
  for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::StackingOrder))
    if (std::find(documents_.begin(), documents_.end(), sub->widget()) != documents_.end())
      windows.push_back(sub);
  if (windows.empty()) return;
  const QRect area = mdiArea->viewport()->rect();
  const int step = std::max(1, windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr,
                                                                       windows.front()));
  const int count = static_cast<int>(windows.size());
  // The steps take at most a third of the area; the windows keep the rest.
  const int offset = std::min(step, std::max(0, std::min(area.width(), area.height()) / 3 / std::max(1, count - 1)));
  const QSize size(std::max(windows.front()->minimumWidth(), area.width() - offset * (count - 1)),
                   std::max(windows.front()->minimumHeight(), area.height() - offset * (count - 1)));
  int at = 0;
  for (QMdiSubWindow* sub : windows) {
    sub->showNormal();
    sub->setGeometry(QRect(QPoint(at, at), size));
    sub->raise();
    at += offset;
  }
  // The active window stays in front.
  if (QMdiSubWindow* active = mdiArea->activeSubWindow()) active->raise();
}

// The document windows side by side, as many in a row as fit at the width a window
// needs to show both its panes, the others in further rows; the rows share the
// height and each row its width, so the tiles fill the area without overlapping.
// Only an area too small for one window in a row leaves windows larger than their
// tiles, and then the area scrolls.
void shell::TfmVaronelMain::tileSideBySide() {
  std::vector<QMdiSubWindow*> windows;
  for (TfmMDIChild* child : documents_)
    if (QMdiSubWindow* sub = subWindowOf(child)) windows.push_back(sub);
  if (windows.empty()) return;
  for (QMdiSubWindow* sub : windows) sub->showNormal();
  const QRect area = mdiArea->viewport()->rect();
  const QSize smallest =
      windows.front()->minimumSizeHint().expandedTo(windows.front()->minimumSize());
  const int count = static_cast<int>(windows.size());
  const int mostInARow = std::clamp(area.width() / std::max(1, smallest.width()), 1, count);
  const int rows = (count + mostInARow - 1) / mostInARow;
  const int inARow = (count + rows - 1) / rows;  // the rows as even as they can be
  const int height = area.height() / rows;
  for (int k = 0; k < count; ++k) {
    const int row = k / inARow;
    const int column = k % inARow;
    const int inThisRow = std::min(inARow, count - row * inARow);
    const int width = area.width() / inThisRow;
    // The last tile of a row and of the area takes what the division left over.
    const int right = column + 1 == inThisRow ? area.width() : (column + 1) * width;
    const int bottom = row + 1 == rows ? area.height() : (row + 1) * height;
    windows[static_cast<std::size_t>(k)]->setGeometry(
        QRect(QPoint(column * width, row * height), QPoint(right - 1, bottom - 1)));
  }
}

// --- help

// The help is a set of pages beside the program, shown in the program's own help
// window: no browser of the desktop is needed.
void shell::TfmVaronelMain::actHelpExecute() {
  const QString path =
      QString::fromStdU16String((vrn::programFolder() / "help" / "index.html").u16string());
  if (!QFileInfo::exists(path)) {
    if (VrnMessages)
      VrnMessages->ShowError(QStringLiteral("Səhv! Fayl açıla bilmədi. (%1)").arg(path));
    return;
  }
  if (!help_) {
    help_ = new HelpWindow([this](const QUrl& url) { return dialogs_->openUrl(url); }, this);
    // It opens over the middle of the main window, its menus and tools in sight.
    centreWindow(*help_);
  }
  help_->showContents(path);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void shell::TfmVaronelMain::actRecommendationsExecute() {
  if (fmRecommendations) fmRecommendations->showOver(this);
}

void shell::TfmVaronelMain::actCheckForNewVersionExecute() {
  startVersionCheck();
  // The findings of the last check that has finished; the check just started
  // announces a newer version by itself.
  if (!VrnVar || !VrnMessages) return;
  if (!VrnVar->VersionPageRead) {
    // Without a server no page is asked for: the message says what is missing and
    // where it goes, as the web-site command does, and blames no connection.
    const QString missing = missingVersionServerMessage();
    if (!missing.isEmpty())
      VrnMessages->ShowInfo(missing);
    else
      VrnMessages->ShowError(
          QStringLiteral("Versiyanı yoxlayarkən səhv yarandı. İnternet bağlantınızı yoxlayın."));
  }
  else if (!VrnVar->NewVersionFound)
    VrnMessages->ShowInfo(QStringLiteral("Yeni versiya çıxmayıb"));
}

void shell::TfmVaronelMain::actVaronelWebsiteExecute() {
  // The address the program is built with reaches nothing: the user is told where
  // the real one goes rather than shown a page of nothing.
  openMakerPage({}, [this](const QUrl& url) { return dialogs_->openUrl(url); });
}

void shell::TfmVaronelMain::actAboutExecute() { showAboutBox(); }

// --- events

bool shell::TfmVaronelMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TabCtrl && event->type() == QEvent::MouseButtonPress) {
    // A right-button press selects the tab under the mouse first.
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::RightButton) {
      const int tab = TabCtrl->tabAt(press->position().toPoint());
      if (tab >= 0) TabCtrl->setCurrentIndex(tab);
    }
    TabCtrlChange();
    return false;
  }
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() == this && menuKeyPressed(widget, static_cast<QKeyEvent*>(event)))
      return true;
  }
  if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
    // The hint handler: the hint of the control under the mouse in two lines.
    const auto* widget = static_cast<QWidget*>(watched);
    const QString hint = widget->toolTip();
    if (hint.isEmpty()) return false;
    const HintLines lines = splitHint(hint);
    HintTitle = lines.title;
    HintDescription = lines.description;
    showHintWindow(static_cast<QHelpEvent*>(event)->globalPos(), kHintPauseMs);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}
