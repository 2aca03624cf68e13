// The find-and-replace window: not modal, always on top, working on the focused
// editor of the active document window. Its page "Axtarış" finds, its page
// "Əvəz etmə" also replaces; the edits and check boxes are shared by both pages.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTabBar>
#include <QTextEdit>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace shell {

// What the find window needs of the active document window. Its searches report
// "Axtarış qurtardı" themselves when nothing is left.
class SearchTarget {
public:
  virtual ~SearchTarget();
  // The document's focused editor, or none.
  virtual QTextEdit* ActiveEditor() const = 0;
  virtual void SetSearchText(const QString& text) = 0;
  virtual void SetReplaceText(const QString& text) = 0;
  // Bit 0 whole words only, bit 1 match case.
  virtual void SetSearchOptions(unsigned char options) = 0;
  virtual bool FindNext() = 0;
  virtual bool FindAndReplaceNext() = 0;
  virtual void ReplaceSelection() = 0;
  virtual int ReplaceAll() = 0;
};

// The options byte of the two check boxes.
unsigned char searchOptionsOf(bool wholeWord, bool matchCase);

// Where the window goes after a hit so that it does not hide the caret (a point on
// the screen): none when it does not cover it; else above the caret when there is
// room for it, below otherwise. `window` is the window's frame on the screen.
std::optional<int> topClearOfCaret(const QRect& window, const QPoint& caret);

class TfmFindAndReplace;

// The page tabs, 100 pixels wide, their captions drawn by the window.
class FindTabBar : public QTabBar {
  Q_OBJECT
public:
  explicit FindTabBar(TfmFindAndReplace& form) : form_(form) { setExpanding(false); }

protected:
  QSize tabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;

private:
  TfmFindAndReplace& form_;
};

class TfmFindAndReplace : public QDialog {
  Q_OBJECT
public:
  explicit TfmFindAndReplace(QWidget* parent = nullptr);
  ~TfmFindAndReplace() override;

  // The active document window, or none; the searches do nothing without one.
  std::function<SearchTarget*()> activeDocument;

  void SetEditor(QTextEdit* editor) { editor_ = editor; }
  QTextEdit* editor() const { return editor_; }
  void ShowFind();
  void ShowReplace();

  void FormShow();
  void btFindNextClick();
  void btReplaceNextClick();
  void btReplaceAllClick();
  void actEditPasteExecute();
  void btCancelClick();
  void pcFindAndReplaceDrawTab(QPainter& painter, int index, const QRect& rect);

  FindTabBar* pcFindAndReplace;
  QLabel* lbFind;
  QLineEdit* edFind;
  QLabel* lbReplace;
  QLineEdit* edReplace;
  QCheckBox* cbMatchCase;
  QCheckBox* cbWholeWord;
  QPushButton* btFindNext;
  QPushButton* btReplaceNext;
  QPushButton* btReplaceAll;
  QPushButton* btCancel;
  QMenu* pmEdit;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void showPage(int page);
  void pageChanged(int page);
  // The active document when it has a focused editor.
  SearchTarget* searchTarget() const;
  void passSearch(SearchTarget& target, bool withReplacement) const;
  void moveOutOfTheWay(QTextEdit* editor);
  void showEditMenu(QLineEdit* edit, const QPoint& pos);

  QPointer<QTextEdit> editor_;
};

// Created at start-up and kept for the life of the process.
extern TfmFindAndReplace* fmFindAndReplace;

}  // namespace shell
