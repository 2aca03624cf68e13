// The main window: the program's multiple-document frame. This holds what start-up,
// the translation callbacks and the hand-over from a second start need of it; the
// menus, tools and document commands build on it.
#pragma once

#include <QMainWindow>

class QMdiArea;

namespace shell {

class TranslationTarget;

class TfmVaronelMain : public QMainWindow {
  Q_OBJECT
public:
  explicit TfmVaronelMain(QWidget* parent = nullptr);
  ~TfmVaronelMain() override;

  // The active document window, or null when there is none.
  TranslationTarget* ActiveTranslationTarget() const;
  // The active document window; the current action ends silently when there is none.
  TranslationTarget* ActiveChild() const;
  // Whether the engine follows a word with its other translations (on at start).
  bool VariantsOn() const { return variantsOn_; }
  void SetVariantsOn(bool on) { variantsOn_ = on; }

  // Opens a document file; false when the action ended silently (the name does not
  // end in ".vrd").
  bool OpenDocument(const QString& path);
  // A message handed over by a second start. While a translation runs it waits, and
  // it is handled once the translation has finished.
  void CopyDataReceived(quint32 dwData, const QByteArray& data);

  QMdiArea* mdiArea;

signals:
  // A document file to open; the document commands take it from here.
  void documentRequested(const QString& path);

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void handleCopyData(quint32 dwData, const QByteArray& data);
  void bringToFront();

  bool variantsOn_ = true;
  bool shown_ = false;
};

// Created at start-up, the first of the windows, and kept for the life of the process.
extern TfmVaronelMain* fmVaronelMain;

// Centres a window on the main window, or on the screen's work area when `onScreen`
// is set or there is no main window yet.
void CentreWindow(QWidget& window, bool onScreen = false);

}  // namespace shell
