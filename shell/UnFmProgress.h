// The translation progress window: a bar, the percentage and a stop button (Esc
// presses it); after a stop, and while the document is rebuilt, the label
// "Sənəd hazırlanır..." stands in the place of the bar and the percentage. While a
// translation that was not stopped is rebuilt, the stop button stays, so that a long
// document's preparation can be cut short too.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace shell {

class TfmProgress : public QDialog {
  Q_OBJECT
public:
  explicit TfmProgress(QWidget* parent = nullptr);

  // Clears StopRequested, shows the running state at position 0 and the window.
  void Start();
  void SetMax(int n);
  void StepBy(int n);
  // The preparing state, painted at once.
  void ShowPreparing();
  // The preparing label with the stop button still at hand (the preparing state when
  // the translation was stopped already), painted at once.
  void ShowClosing();
  // The stop button and Esc; only while the stop button is shown.
  void btStopClick();

  int maximum() const { return max_; }
  int position() const { return position_; }
  QString percentText() const;
  bool isRunningState() const;
  // Whether the stop button (and Esc) can still stop something.
  bool canStop() const;

  QProgressBar* pBar;
  QLabel* lbProgress;
  QPushButton* btStop;
  QLabel* lbDocPreparing;

protected:
  void reject() override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // While the window shows, Esc reaches it from every window of the program.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void refreshPercent();
  void setRunningState(bool running);
  void showState(bool running, bool stoppable);

  // Kept here rather than read from the bar, which refuses values out of its range.
  int max_ = 100;
  int position_ = 0;
};

// Created at start-up and kept hidden between translations.
extern TfmProgress* fmProgress;

// The whole part of position * 100 / maximum followed by "%"; 0% for an empty
// maximum, and computed wide enough that long texts do not overflow.
QString progressPercent(int position, int max);

}  // namespace shell
