/*
 * Builds a top-level help window: three flat navigation buttons above a text browser that handles
 * every link itself. Relative and local-file links are resolved against the shown page and opened
 * in the browser. Any other link goes to the external opener given at construction, when one was
 * given. The home button returns to the page set by showContents, and the caption follows the
 * shown page's document title.
 */
#include "shell/HelpWindow.h"

#include "shell/unFmRecommendations.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {
namespace {

QToolButton* navigationButton(QWidget* parent, const QString& caption, const QString& hint,
                              QStyle::StandardPixmap icon) {
  auto* b = new QToolButton(parent);
  b->setText(caption);
  b->setToolTip(hint);
  b->setIcon(parent->style()->standardIcon(icon));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setAutoRaise(true);
  return b;
}

// Links that lead to another page of the help (or a place in one) stay in the window.
bool isHelpPage(const QUrl& link) { return link.isRelative() || link.isLocalFile(); }

}  // namespace
}  // namespace shell

shell::HelpWindow::HelpWindow(ExternalOpener openExternal, QWidget* parent)
    : QWidget(parent, Qt::Window), openExternal_(std::move(openExternal)) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Kömək"));
  setWindowIcon(QIcon(programLogo(32)));
  // Closing help does not end the program, even if it is the last window left open.
  setAttribute(Qt::WA_QuitOnClose, false);
  btBack = navigationButton(this, QStringLiteral("Geri"), QStringLiteral("Əvvəlki səhifə"),
                            QStyle::SP_ArrowBack);
  btForward = navigationButton(this, QStringLiteral("İrəli"), QStringLiteral("Növbəti səhifə"),
                               QStyle::SP_ArrowForward);
  btContents = navigationButton(this, QStringLiteral("Mündəricat"),
                                QStringLiteral("Köməyin əsas səhifəsi"), QStyle::SP_DirHomeIcon);
  browser = new QTextBrowser(this);
  browser->setObjectName(QStringLiteral("helpBrowser"));
  // Every link comes here first: the pages open in the window, the rest outside.
  browser->setOpenLinks(false);
  connect(browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
  connect(btBack, &QToolButton::clicked, browser, &QTextBrowser::backward);
  connect(btForward, &QToolButton::clicked, browser, &QTextBrowser::forward);
  connect(btContents, &QToolButton::clicked, this, [this] { browser->setSource(contents_); });
  // The browser's history signals keep Back and Forward enabled only while there is a page to go
  // to; both start disabled below because a new browser has no history.
  connect(browser, &QTextBrowser::backwardAvailable, btBack, &QWidget::setEnabled);
  connect(browser, &QTextBrowser::forwardAvailable, btForward, &QWidget::setEnabled);
  connect(browser, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser->documentTitle();
    // A page without a title keeps the default caption Kömək.
    setWindowTitle(title.isEmpty() ? QStringLiteral("Kömək") : title);
  });
  btBack->setEnabled(false);
  btForward->setEnabled(false);
  // Esc closes the window, as it does the program's other windows.
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // The shortcut fires while the focus is anywhere in this window, the browser included.
  close->setContext(Qt::WidgetWithChildrenShortcut);
  connect(close, &QShortcut::activated, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(4, 2, 4, 2);
  buttons->addWidget(btBack);
  buttons->addWidget(btForward);
  buttons->addWidget(btContents);
  buttons->addStretch(1);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addLayout(buttons);
  column->addWidget(browser, 1);
  resize(820, 640);
}

void shell::HelpWindow::showContents(const QString& path) {
  contents_ = QUrl::fromLocalFile(path);
  browser->setSource(contents_);
}

QUrl shell::HelpWindow::page() const { return browser->source(); }

void shell::HelpWindow::followLink(const QUrl& link) {
  if (isHelpPage(link)) {
    // A relative link, such as a neighbouring page's name, is resolved against the current page's
    // address before loading.
    browser->setSource(browser->source().resolved(link));
    return;
  }
  // Without an opener the link is ignored; the opener's result is not used here.
  if (openExternal_) openExternal_(link);
}
