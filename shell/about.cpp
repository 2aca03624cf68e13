/*
 * The about box: a fixed-size dialog with a white logo band, the description, the version and two
 * link labels for the maker's site and its team page. Both addresses come from the maker's site
 * address with trailing slashes cut off, and they are read again each time the box is shown. The
 * link labels have no click handling of their own: the dialog filters their events, drops the
 * underline while the pointer is over a link, and opens the page through the replaceable opener
 * when the mouse button is released.
 */
#include "shell/about.h"

#include "shell/CentreWindow.h"
#include "shell/UnVrnConst.h"
#include "shell/WinColor.h"
#include "shell/unFmRecommendations.h"
#include "shell/unNewVersionCheck.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace shell {
namespace {

// A Windows colour value, 0x00BBGGRR, so rgbOfWinColor turns it into red 0x3E, green 0x5B and blue
// 0x73.
constexpr unsigned kAboutColour = 0x735B3E;

// WindowText is the palette role a QLabel draws its text with; the palette is copied, changed and
// set back.
void setTextColour(QLabel& label, unsigned winColour) {
  QPalette p = label.palette();
  p.setColor(QPalette::WindowText, fromWinColor(winColour));
  label.setPalette(p);
}

void setUnderline(QLabel& label, bool on) {
  QFont f = label.font();
  f.setUnderline(on);
  label.setFont(f);
}

// The label has no parent until a layout takes it; the dialog's event filter makes it act as a
// link.
QLabel* linkLabel(const QString& address) {
  auto* label = new QLabel(address);
  setTextColour(*label, kAboutColour);
  setUnderline(*label, true);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

}  // namespace
}  // namespace shell

shell::TfmAbout* shell::fmAbout = nullptr;


namespace {
const QString kAuthorsPage = QStringLiteral("/layihe-qrupu");
}  // namespace

// Cutting every trailing slash lets kAuthorsPage be appended with exactly one slash: a site ending
// in "//" loses both. An empty site stays empty.
QString shell::aboutSiteAddress() {
  QString site = makerSiteUrl();
  while (site.endsWith(QLatin1Char('/'))) site.chop(1);
  return site;
}

QString shell::aboutAuthorsAddress() { return aboutSiteAddress() + kAuthorsPage; }

shell::TfmAbout::TfmAbout(QWidget* parent)
    : QDialog(parent, dialogFrame()),
      open_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  setWindowTitle(QStringLiteral("Varonel"));
  // Closing the box never quits the application, even when it is the last visible window.
  setAttribute(Qt::WA_QuitOnClose, false);

  // The white band with the logo, and a line below it.
  auto* band = new QFrame;
  band->setAutoFillBackground(true);
  QPalette white = band->palette();
  white.setColor(QPalette::Window, Qt::white);
  band->setPalette(white);
  imgLogo = new QLabel;
  imgLogo->setPixmap(programLogo(64));
  auto* bandLayout = new QHBoxLayout(band);
  bandLayout->addWidget(imgLogo);
  bandLayout->addStretch(1);
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  lbDescription = new QLabel(QStringLiteral(
      "Mətnlərin Azərbaycan-İngilis, İngilis-Azərbaycan və Türk-Azərbaycan istiqamətləri "
      "üzrə avtomatik tərcüməsi sistemi"));
  lbDescription->setWordWrap(true);
  lbVersion = new QLabel(QStringLiteral("2.2.5.1 beta"));
  QFont bold = lbVersion->font();
  bold.setBold(true);
  lbVersion->setFont(bold);
  setTextColour(*lbVersion, kAboutColour);
  lbSite = linkLabel(aboutSiteAddress());
  lbAuthors = linkLabel(aboutAuthorsAddress());
  // The dialog itself receives these labels' Enter, Leave and mouse release events (see
  // eventFilter).
  for (QLabel* l : {lbSite, lbAuthors}) l->installEventFilter(this);

  TntButton1 = new QPushButton(QStringLiteral("OK"));
  TntButton1->setDefault(true);
  connect(TntButton1, &QPushButton::clicked, this, [this] { TntButton1Click(); });

  auto* facts = new QGridLayout;
  facts->addWidget(new QLabel(QStringLiteral("Versiya:")), 0, 0);
  facts->addWidget(lbVersion, 0, 1);
  facts->addWidget(new QLabel(QStringLiteral("Rəsmi sayt:")), 1, 0);
  facts->addWidget(lbSite, 1, 1);
  facts->addWidget(new QLabel(QStringLiteral("Layihə qrupu:")), 2, 0);
  facts->addWidget(lbAuthors, 2, 1);
  facts->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(TntButton1);
  auto* body = new QVBoxLayout;
  body->addWidget(lbDescription);
  body->addLayout(facts);
  body->addStretch(1);
  body->addLayout(buttons);
  auto* all = new QVBoxLayout(this);
  all->setContentsMargins(0, 0, 0, 8);
  all->addWidget(band);
  all->addWidget(line);
  auto* inner = new QHBoxLayout;
  inner->setContentsMargins(10, 0, 10, 0);
  inner->addLayout(body);
  all->addLayout(inner, 1);
  // The layout fills this fixed size, and the box cannot be resized.
  setFixedSize(367, 251);
}

void shell::TfmAbout::showEvent(QShowEvent* event) {
  // The site may have been set since the box was made.
  lbSite->setText(aboutSiteAddress());
  lbAuthors->setText(aboutAuthorsAddress());
  QDialog::showEvent(event);
  // Centring comes after the base showEvent.
  centreWindow(*this);
}

void shell::TfmAbout::lbSiteClick() { openMakerPage({}, open_); }
void shell::TfmAbout::lbAuthorsClick() { openMakerPage(kAuthorsPage, open_); }
void shell::TfmAbout::lbSiteMouseEnter() { setUnderline(*lbSite, false); }
void shell::TfmAbout::lbAuthorsMouseEnter() { setUnderline(*lbAuthors, false); }
void shell::TfmAbout::lbSiteMouseLeave() { setUnderline(*lbSite, true); }
void shell::TfmAbout::lbAuthorsMouseLeave() { setUnderline(*lbAuthors, true); }
void shell::TfmAbout::TntButton1Click() { accept(); }

// A click is the button's release; the press is not handled here. The release is consumed, while
// Enter and Leave go on to the base filter after the underline changes.
bool shell::TfmAbout::eventFilter(QObject* watched, QEvent* event) {
  const bool site = watched == lbSite;
  if (site || watched == lbAuthors) {
    switch (event->type()) {
      case QEvent::Enter: site ? lbSiteMouseEnter() : lbAuthorsMouseEnter(); break;
      case QEvent::Leave: site ? lbSiteMouseLeave() : lbAuthorsMouseLeave(); break;
      case QEvent::MouseButtonRelease:
        site ? lbSiteClick() : lbAuthorsClick();
        return true;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

