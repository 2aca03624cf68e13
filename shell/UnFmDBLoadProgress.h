// The window shown while a direction's tables load. It shows no progress: loading
// runs on the main thread, and the window only says that the program is busy.
#pragma once

#include <QWidget>

class QLabel;

namespace shell {

class TfmDBLoadProgress : public QWidget {
  Q_OBJECT
public:
  explicit TfmDBLoadProgress(QWidget* parent = nullptr);

  QLabel* imgPicture;
  QLabel* lbLoading;

protected:
  void showEvent(QShowEvent* event) override;
};

// Created at start-up, hidden.
extern TfmDBLoadProgress* fmDBLoadProgress;

}  // namespace shell
