// The splash window shown while the default direction loads at start-up.
#pragma once

#include <QWidget>

namespace shell {

class TfmSplash : public QWidget {
  Q_OBJECT
public:
  explicit TfmSplash(QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

// The first one is shown during start-up and closed; the second is never shown.
extern TfmSplash* fmSplash;

}  // namespace shell
