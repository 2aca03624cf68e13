/*
 * Builds the find-and-replace window and its two-tab bar; page 1 shows the replace field and
 * buttons, and page 0 hides them. Each button asks the activeDocument callback for a SearchTarget.
 * It passes the find text, the replace text and the options byte, then calls the target's search
 * methods. After a hit, the window moves off the caret. FindTabBar paints the tab shapes and asks
 * the window to draw the captions. FormShow places the window beside the editor given to SetEditor
 * at every showing. The two edits get a menu of editing actions of their own.
 */
#include "shell/unFmFindAndReplace.h"

#include "shell/CentreWindow.h"
#include "shell/MAIN.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace shell {
namespace {

// The fixed width of every tab in pixels, used by tabSizeHint.
constexpr int kTabWidth = 100;

}  // namespace
}  // namespace shell

shell::TfmFindAndReplace* shell::fmFindAndReplace = nullptr;


shell::SearchTarget::~SearchTarget() = default;

unsigned char shell::searchOptionsOf(bool wholeWord, bool matchCase) {
  // Whole word is bit 0 and match case is bit 1: whole word alone gives 1, match case alone gives
  // 2, and both give 3.
  return static_cast<unsigned char>((wholeWord ? 1 : 0) | (matchCase ? 2 : 0));
}

std::optional<int> shell::topClearOfCaret(const QRect& window, const QPoint& caret) {
  const int top = window.top();
  const int left = window.left();
  // The caret counts as covered from 10 pixels above the frame's top down to its bottom, strictly
  // inside its left and right edges.
  const bool covered = top - 10 < caret.y() && caret.y() < top + window.height() &&
                       left < caret.x() && caret.x() < left + window.width();
  if (!covered) return std::nullopt;
  // For example, with a frame of height 164 and a caret at y 200, 174 < 200, so the top becomes 26
  // and the frame ends 10 pixels above the caret. With a caret at y 150, there is no room, so the
  // top becomes 180, 30 pixels below it.
  if (window.height() + 10 < caret.y()) return caret.y() - window.height() - 10;
  return caret.y() + 30;
}

// --- tabs

QSize shell::FindTabBar::tabSizeHint(int index) const {
  // The height stays the style's; only the width is fixed.
  return QSize(kTabWidth, QTabBar::tabSizeHint(index).height());
}

void shell::FindTabBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  for (int i = 0; i < count(); ++i) {
    QStyleOptionTab option;
    initStyleOption(&option, i);
    option.text.clear();  // the caption is drawn below, at its own place
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    form_.pcFindAndReplaceDrawTab(painter, i, tabRect(i));
  }
}

void shell::TfmFindAndReplace::pcFindAndReplaceDrawTab(QPainter& painter, int index,
                                                       const QRect& rect) {
  painter.save();
  // The clip keeps a caption wider than the tab inside its own tab.
  painter.setClipRect(rect);
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics(painter.font());
  // The caption starts 10 pixels in from the tab's left, with its baseline 3 pixels plus the
  // ascent below the top.
  painter.drawText(rect.topLeft() + QPoint(10, 3 + metrics.ascent()),
                   pcFindAndReplace->tabText(index));
  painter.restore();
}

// --- the window

shell::TfmFindAndReplace::TfmFindAndReplace(QWidget* parent)
    : QDialog(parent, dialogFrame(Qt::WindowStaysOnTopHint)) {
  setWindowTitle(QStringLiteral("Varonel"));
  setAttribute(Qt::WA_QuitOnClose, false);
  // Non-modal, so the document stays editable while the window is open.
  setModal(false);

  pcFindAndReplace = new FindTabBar(*this);
  pcFindAndReplace->addTab(QStringLiteral("Axtarış"));
  pcFindAndReplace->addTab(QStringLiteral("Əvəz etmə"));
  connect(pcFindAndReplace, &QTabBar::currentChanged, this,
          [this](int page) { pageChanged(page); });

  lbFind = new QLabel(QStringLiteral("Axtar:"));
  edFind = new QLineEdit;
  lbReplace = new QLabel(QStringLiteral("Əvəz et:"));
  edReplace = new QLineEdit;
  cbMatchCase = new QCheckBox(QStringLiteral("Registri nəzərə al"));
  cbWholeWord = new QCheckBox(QStringLiteral("Yalnız bütöv sözü axtar"));
  btFindNext = new QPushButton(QStringLiteral("Növbətini axtar"));
  // Find next is the default, so Enter in either edit searches; the other buttons are kept from
  // becoming default when focused.
  btFindNext->setDefault(true);
  btReplaceNext = new QPushButton(QStringLiteral("Əvəz et"));
  btReplaceAll = new QPushButton(QStringLiteral("Hamısını əvəz et"));
  btCancel = new QPushButton(QStringLiteral("Ləğv et"));
  for (QPushButton* b : {btReplaceNext, btReplaceAll, btCancel}) b->setAutoDefault(false);
  connect(btFindNext, &QPushButton::clicked, this, [this] { btFindNextClick(); });
  connect(btReplaceNext, &QPushButton::clicked, this, [this] { btReplaceNextClick(); });
  connect(btReplaceAll, &QPushButton::clicked, this, [this] { btReplaceAllClick(); });
  connect(btCancel, &QPushButton::clicked, this, [this] { btCancelClick(); });

  // The edits' menu of editing commands; the keys are the edits' own.
  pmEdit = new QMenu(this);
  // Each action acts only when one of the two edits has the window's focus; showEditMenu focuses
  // the edit before the menu opens, so focusWidget is that edit.
  const auto editAction = [this](const QString& caption, const QKeySequence& key, auto apply) {
    QAction* a = pmEdit->addAction(caption);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WidgetShortcut);
    connect(a, &QAction::triggered, this, [this, apply] {
      QWidget* focused = focusWidget();
      if (focused == edFind || focused == edReplace) apply(static_cast<QLineEdit*>(focused));
    });
  };
  editAction(QStringLiteral("İmtina"), QKeySequence(Qt::CTRL | Qt::Key_Z),
             [](QLineEdit* e) { e->undo(); });
  pmEdit->addSeparator();
  editAction(QStringLiteral("Kəs"), QKeySequence(Qt::CTRL | Qt::Key_X),
             [](QLineEdit* e) { e->cut(); });
  editAction(QStringLiteral("Köçür"), QKeySequence(Qt::CTRL | Qt::Key_C),
             [](QLineEdit* e) { e->copy(); });
  // Paste goes through actEditPasteExecute, which makes the same focus check.
  QAction* paste = pmEdit->addAction(QStringLiteral("Əlavə et"));
  paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  paste->setShortcutContext(Qt::WidgetShortcut);
  connect(paste, &QAction::triggered, this, [this] { actEditPasteExecute(); });
  editAction(QStringLiteral("Sil"), QKeySequence(Qt::Key_Delete), [](QLineEdit* e) { e->del(); });
  pmEdit->addSeparator();
  editAction(QStringLiteral("Hamısını seç"), QKeySequence(Qt::CTRL | Qt::Key_A),
             [](QLineEdit* e) { e->selectAll(); });
  for (QLineEdit* e : {edFind, edReplace}) {
    // The edits' own context menu is replaced by pmEdit.
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(e, &QWidget::customContextMenuRequested, this,
            [this, e](const QPoint& pos) { showEditMenu(e, pos); });
  }

  auto* fields = new QGridLayout;
  fields->addWidget(lbFind, 0, 0);
  fields->addWidget(edFind, 0, 1);
  fields->addWidget(lbReplace, 1, 0);
  fields->addWidget(edReplace, 1, 1);
  fields->addWidget(cbMatchCase, 2, 0, 1, 2);
  fields->addWidget(cbWholeWord, 3, 0, 1, 2);
  fields->setRowStretch(4, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {btFindNext, btReplaceNext, btReplaceAll, btCancel}) buttons->addWidget(b);
  buttons->addStretch(1);
  auto* page = new QHBoxLayout;
  page->addLayout(fields, 1);
  page->addLayout(buttons);
  auto* all = new QVBoxLayout(this);
  all->addWidget(pcFindAndReplace);
  all->addLayout(page, 1);
  // The size is fixed, so hiding the replace controls on the find page leaves their space empty
  // rather than shrinking the window.
  setFixedSize(449, 164);
  pageChanged(0);
  // Focusing the window focuses the find edit.
  setFocusProxy(edFind);
}

shell::TfmFindAndReplace::~TfmFindAndReplace() {
  // The global pointer is cleared only when it names this window, so it never points at a
  // destroyed one.
  if (fmFindAndReplace == this) fmFindAndReplace = nullptr;
}

void shell::TfmFindAndReplace::showPage(int page) {
  pcFindAndReplace->setCurrentIndex(page);
  // setCurrentIndex signals only a change of page, so pageChanged is called directly for the page
  // already current.
  pageChanged(page);
  show();
  raise();
  activateWindow();
  edFind->setFocus();
}

void shell::TfmFindAndReplace::ShowFind() { showPage(0); }
void shell::TfmFindAndReplace::ShowReplace() { showPage(1); }

void shell::TfmFindAndReplace::pageChanged(int page) {
  // Only page 1 shows the replace controls; any other index hides them.
  const bool replacing = page == 1;
  for (QWidget* w : {static_cast<QWidget*>(lbReplace), static_cast<QWidget*>(edReplace),
                     static_cast<QWidget*>(btReplaceNext), static_cast<QWidget*>(btReplaceAll)})
    w->setVisible(replacing);
}

void shell::TfmFindAndReplace::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

namespace shell {
namespace {

// The document's other editor when it is in sight: the searched editor's sibling.
const QTextEdit* otherEditorOf(const QTextEdit& editor) {
  const QWidget* parent = editor.parentWidget();
  if (!parent) return nullptr;
  // In TfrText both editors are direct children of one splitter, so the sibling found is the other
  // side. An editor that is hidden or collapsed to nothing is passed over.
  for (const QTextEdit* e : parent->findChildren<QTextEdit*>(Qt::FindDirectChildrenOnly))
    if (e != &editor && e->isVisible() && !e->rect().isEmpty()) return e;
  return nullptr;
}

}  // namespace
}  // namespace shell

void shell::TfmFindAndReplace::FormShow() {
  // With no editor set, the window stays where it was.
  if (!editor_) return;
  // Beside the editor searched: over the document's other editor, 10 pixels in from
  // its corner, so that the text searched and its caret stay in sight. Without the
  // other editor, 10 pixels right of the searched editor's left and 130 below the
  // main window's top.
  QPoint place;
  if (const QTextEdit* other = otherEditorOf(*editor_))
    place = other->mapToGlobal(QPoint(10, 10));
  else if (fmVaronelMain)
    place = fmVaronelMain->frameGeometry().topLeft() + editor_->pos() + QPoint(10, 130);
  else
    return;
  const QRect screen = editor_->screen()->availableGeometry();
  // The window is kept on the editor's screen. For example, on a screen 1920 wide, x 1700 becomes
  // min(1700, 1920 - 449) = 1471.
  place.setX(std::max(screen.left(), std::min(place.x(), screen.right() + 1 - width())));
  place.setY(std::max(screen.top(), std::min(place.y(), screen.bottom() + 1 - height())));
  move(place);
}

shell::SearchTarget* shell::TfmFindAndReplace::searchTarget() const {
  SearchTarget* target = activeDocument ? activeDocument() : nullptr;
  // A document without a focused editor counts as none, so every search button then does nothing.
  if (!target || !target->ActiveEditor()) return nullptr;
  return target;
}

void shell::TfmFindAndReplace::passSearch(SearchTarget& target, bool withReplacement) const {
  target.SetSearchText(edFind->text());
  if (withReplacement) target.SetReplaceText(edReplace->text());
  target.SetSearchOptions(searchOptionsOf(cbWholeWord->isChecked(), cbMatchCase->isChecked()));
}

void shell::TfmFindAndReplace::btFindNextClick() {
  SearchTarget* target = searchTarget();
  if (!target) return;
  passSearch(*target, false);
  // The window moves only after a hit; a failed search leaves it in place.
  if (target->FindNext()) moveOutOfTheWay(target->ActiveEditor());
}

void shell::TfmFindAndReplace::moveOutOfTheWay(QTextEdit* editor) {
  if (!editor) return;
  QTextCursor start = editor->textCursor();
  // After a hit the cursor stands at the selection's end; the caret measured is the hit's start.
  start.setPosition(start.selectionStart());
  const QPoint caret = editor->viewport()->mapToGlobal(editor->cursorRect(start).topLeft());
  const QRect frame = frameGeometry();
  // Only the top changes; the window keeps its left edge.
  if (const std::optional<int> top = topClearOfCaret(frame, caret))
    move(frame.left(), *top);
}

void shell::TfmFindAndReplace::btReplaceNextClick() {
  SearchTarget* target = searchTarget();
  if (!target) return;
  passSearch(*target, true);
  // A selection is replaced whatever it holds; without one the next hit is.
  if (target->ActiveEditor()->textCursor().hasSelection())
    target->ReplaceSelection();
  else
    target->FindAndReplaceNext();
  // This selects the next hit, so the next click replaces it as a selection.
  target->FindNext();
}

void shell::TfmFindAndReplace::btReplaceAllClick() {
  SearchTarget* target = searchTarget();
  if (!target) return;
  QTextEdit* editor = target->ActiveEditor();
  // The target's searches start from the selection's end, so starting at the text's start lets
  // ReplaceAll cover the whole text.
  editor->moveCursor(QTextCursor::Start);
  passSearch(*target, true);
  target->ReplaceAll();
}

void shell::TfmFindAndReplace::actEditPasteExecute() {
  QWidget* focused = focusWidget();
  if (focused == edFind || focused == edReplace) static_cast<QLineEdit*>(focused)->paste();
}

// WA_DeleteOnClose is not set, so this hides the window, and ShowFind or ShowReplace can bring it
// back.
void shell::TfmFindAndReplace::btCancelClick() { close(); }

void shell::TfmFindAndReplace::showEditMenu(QLineEdit* edit, const QPoint& pos) {
  // The edit is focused first because the menu's actions work on the focused edit.
  edit->setFocus();
  pmEdit->popup(edit->mapToGlobal(pos));
}

