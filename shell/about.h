// The about box: what the program is, its version, its site and its team.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace shell {

// The addresses the about box shows and opens.
QString aboutSiteAddress();
QString aboutAuthorsAddress();

class TfmAbout : public QDialog {
  Q_OBJECT
public:
  explicit TfmAbout(QWidget* parent = nullptr);

  void lbSiteClick();
  void lbAuthorsClick();
  void lbSiteMouseEnter();
  void lbAuthorsMouseEnter();
  void lbSiteMouseLeave();
  void lbAuthorsMouseLeave();
  void TntButton1Click();

  QLabel* imgLogo;
  QLabel* lbDescription;
  QLabel* lbVersion;
  QLabel* lbSite;
  QLabel* lbAuthors;
  QPushButton* TntButton1;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

// Created at start-up and kept for the life of the process.
extern TfmAbout* fmAbout;

}  // namespace shell
