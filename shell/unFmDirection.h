// The direction chooser the new and open commands ask: a modal window with the three
// directions, naming the file it is asked for. The caller chooses a direction at
// first; otherwise it keeps the last choice between showings.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace shell {

class TfmDirection : public QDialog {
  Q_OBJECT
public:
  explicit TfmDirection(QWidget* parent = nullptr);

  // 0, 1 or 2 as chosen; -1 when the window was cancelled or closed.
  int SelectedDirection() const { return selected_; }

  // The file the direction is asked for (its name shown above the choices; none for a
  // new document) and the direction chosen at first (0, 1 or 2; any other number
  // keeps the last choice).
  void SetChoice(const QString& fileName, int preselected);

  void FormShow();
  void btOKClick();
  void btCancelClick();

  QLabel* lbFile;
  QLabel* lbPrompt;
  QRadioButton* rbEnAz;
  QRadioButton* rbAzEn;
  QRadioButton* rbTrAz;
  QPushButton* btOK;
  QPushButton* btCancel;

protected:
  void showEvent(QShowEvent* event) override;

private:
  int selected_ = -1;
};

// Created at start-up and kept for the life of the process.
extern TfmDirection* fmDirection;

}  // namespace shell
