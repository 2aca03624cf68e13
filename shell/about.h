// The about box: what the program is, its version, its site and its team.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QUrl;

namespace shell {

// The addresses the about box shows and opens: the maker's site of the settings (else
// the address the program is built with) and its page on the team.
QString aboutSiteAddress();
QString aboutAuthorsAddress();

class TfmAbout : public QDialog {
  Q_OBJECT
public:
  explicit TfmAbout(QWidget* parent = nullptr);

  // How a link is opened (the desktop's browser); false when it was not. The links
  // open as the web-site command does: a site that is not set, or a page that does
  // not open, is said in a message, never passed over in silence.
  using UrlOpener = std::function<bool(const QUrl&)>;
  void setUrlOpener(UrlOpener open) { open_ = std::move(open); }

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

private:
  UrlOpener open_;
};

// Created at start-up and kept for the life of the process.
extern TfmAbout* fmAbout;

}  // namespace shell
