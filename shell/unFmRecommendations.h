// The advice window shown at start: how to get a good translation. Its box
// "Proqram açılanda göstərmə" is kept in the settings as ShowRecommendations.
#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace shell {

class TfmRecommendations : public QDialog {
  Q_OBJECT
public:
  explicit TfmRecommendations(QWidget* parent = nullptr);

  // Shown over `owner` (the main window), with the keyboard: Enter or Esc closes it
  // and never reaches the document behind it.
  void showOver(QWidget* owner);

  void btOKClick();
  void lbLinkClick();
  void lbLinkMouseEnter();
  void lbLinkMouseLeave();

  QLabel* imgPicture;
  QLabel* lbHeading;
  QTextEdit* reText;
  QLabel* lbLink;
  QCheckBox* cbDontShow;
  QPushButton* btOK;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void fitTheText();

  QPointer<QWidget> owner_;  // the window it was shown over
};

// Created at start-up and kept for the life of the process.
extern TfmRecommendations* fmRecommendations;

// The lines of the advice text, in order, and the text the window shows.
QStringList recommendationLines();
QString recommendationText();

// A small picture of the program's own, shared by the start-up windows.
QPixmap programLogo(int size);

}  // namespace shell
