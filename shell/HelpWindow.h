// The program's own help window: the Azerbaijani help pages shipped beside the
// program (HTML) in a browser of their own, with the links between them, back and
// forward and the contents page. It needs no browser of the desktop; addresses
// outside the pages go to the desktop's opener.
#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class QTextBrowser;
class QToolButton;

namespace shell {

class HelpWindow : public QWidget {
  Q_OBJECT
public:
  // Opens addresses outside the help pages (a web site, mail); false when it failed.
  using ExternalOpener = std::function<bool(const QUrl&)>;

  explicit HelpWindow(ExternalOpener openExternal, QWidget* parent = nullptr);

  // Shows the page `path` (the contents page the window returns to with its home button).
  void showContents(const QString& path);
  // The page shown.
  QUrl page() const;

  QTextBrowser* browser;
  QToolButton* btBack;
  QToolButton* btForward;
  QToolButton* btContents;

private:
  void followLink(const QUrl& link);

  ExternalOpener openExternal_;
  QUrl contents_;
};

}  // namespace shell
