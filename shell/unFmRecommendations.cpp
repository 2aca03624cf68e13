/*
 * Builds the non-modal, stay-on-top advice window: a logo drawn in code, a heading, read-only text
 * joined from recommendationLines, a link label, a check box and OK. The constructor lays it out,
 * then fitTheText lets the window grow downwards to fit the text. showOver ties the window to an
 * owner window and raises it again on the next turn of the event loop. hideEvent hands activation
 * back to the owner. An event filter on the link label gives it a hover look and a click that
 * opens a page through openMakerPage.
 */
#include "shell/unFmRecommendations.h"

#include "shell/CentreWindow.h"
#include "shell/UnVrnConst.h"
#include "shell/WinColor.h"
#include "shell/unNewVersionCheck.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <memory>

namespace shell {
TfmRecommendations* fmRecommendations = nullptr;
}  // namespace shell

// An empty string marks a paragraph break; a line ending in a blank runs on into the next one (see
// recommendationText).
QStringList shell::recommendationLines() {
  return {
      QStringLiteral("Bu tərcümə sistemi mətnin ümumi mənasını çatdıra bilən, kifayət qədər "
                     "anlaşıqlı tərcümə almağa imkan "),
      QStringLiteral("verir (Hələlik, heç bir kompüter proqramı insan kimi dəqiq tərcümə edə "
                     "bilmir). "),
      QString(),
      QStringLiteral("Tərcümə olunan mətn dilin bütün qrammatik və orfoqrafik qaydalarına ciddi "
                     "əməl olunmaqla yazılmalıdır. "),
      QStringLiteral("Sadə və mürəkkəblikləri olmayan cümlələrlə yazılmış mətnlər daha yaxşı "
                     "tərcümə olunur. "),
      QStringLiteral("Programın leksik bazası hələlik ancaq ümumişlək sözlərdən ibarət olduğu "
                     "üçün, xüsusi terminologiya "),
      QStringLiteral("tələb olunan sahələrə aid mətnlərin tərcüməsində səhvlər ola bilər."),
      QString(),
      QStringLiteral("Proqramın hər ay təkmilləşdirilən yeni versiyasını saytımızdan "),
      QStringLiteral("yükləyə bilərsiniz. "),
      QString(),
      QStringLiteral("Arzu və təkliflərinizi saytımızın forumunda bizə yaza bilərsiniz."),
  };
}

QString shell::recommendationText() {
  // A line that ends with a blank runs on into the next one, so the editor wraps
  // the paragraphs to its own width whatever font stands in for Arial.
  const QStringList lines = recommendationLines();
  QString text;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    text += lines[i];
    if (i + 1 == lines.size()) break;
    const bool runsOn = lines[i].endsWith(QLatin1Char(' ')) && !lines[i + 1].isEmpty();
    if (!runsOn) text += QLatin1Char('\n');
  }
  return text;
}

QPixmap shell::programLogo(int size) {
  // Two overlapping speech bubbles: one text, two languages.
  QPixmap pixmap(size, size);
  // The pixmap is filled transparent, so only the bubbles show over the window's face.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  p.setPen(Qt::NoPen);
  p.setBrush(fromWinColor(0xAD8D67));
  p.drawRoundedRect(QRectF(0.05 * s, 0.08 * s, 0.6 * s, 0.45 * s), 0.08 * s, 0.08 * s);
  p.setBrush(fromWinColor(0xA0AC3C));
  p.drawRoundedRect(QRectF(0.35 * s, 0.42 * s, 0.6 * s, 0.45 * s), 0.08 * s, 0.08 * s);
  p.setBrush(Qt::white);
  // Each bubble gets three white bars, 0.1 of the size apart.
  for (int i = 0; i < 3; ++i) {
    p.drawRect(QRectF(0.13 * s, (0.18 + 0.1 * i) * s, 0.44 * s, 0.04 * s));
    p.drawRect(QRectF(0.43 * s, (0.52 + 0.1 * i) * s, 0.44 * s, 0.04 * s));
  }
  return pixmap;
}

shell::TfmRecommendations::TfmRecommendations(QWidget* parent)
    : QDialog(parent, dialogFrame(Qt::WindowStaysOnTopHint)) {
  setWindowTitle(QStringLiteral("Varonel"));
  // Only the main window keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  setModal(false);

  imgPicture = new QLabel;
  imgPicture->setPixmap(programLogo(64));
  imgPicture->setAlignment(Qt::AlignTop);

  lbHeading = new QLabel(QStringLiteral("DİQQƏT! İSTİFADƏ ETMƏZDƏN ÖNCƏ OXUYUN!"));
  QFont heading(QStringLiteral("Arial"));
  // Pixel sizes, not points, so the heading's height does not follow the screen's resolution.
  heading.setPixelSize(19);
  heading.setBold(true);
  lbHeading->setFont(heading);
  QPalette headingPalette = lbHeading->palette();
  headingPalette.setColor(QPalette::WindowText, fromWinColor(0x3E3E3E));
  lbHeading->setPalette(headingPalette);

  reText = new QTextEdit;
  reText->setReadOnly(true);
  reText->setFrameShape(QFrame::NoFrame);
  QPalette facePalette = reText->palette();
  // The text's background takes the window's colour, so the text reads as part of the window
  // rather than as an edit box.
  facePalette.setColor(QPalette::Base, palette().color(QPalette::Window));
  reText->setPalette(facePalette);
  QFont body(QStringLiteral("Arial"));
  body.setPixelSize(12);
  reText->setFont(body);
  reText->setPlainText(recommendationText());

  lbLink = new QLabel(QStringLiteral("» Daha ətraflı"));
  lbLink->setCursor(Qt::PointingHandCursor);
  QPalette linkPalette = lbLink->palette();
  linkPalette.setColor(QPalette::WindowText, fromWinColor(0xB06939));
  lbLink->setPalette(linkPalette);
  // The link starts in its resting look, bold and underlined.
  lbLinkMouseLeave();
  // The filter gives the label its hover look and its click.
  lbLink->installEventFilter(this);

  cbDontShow = new QCheckBox(QStringLiteral("Proqram açılanda göstərmə"));
  btOK = new QPushButton(QStringLiteral("OK"));
  btOK->setDefault(true);
  connect(btOK, &QPushButton::clicked, this, &TfmRecommendations::btOKClick);

  auto* text = new QVBoxLayout;
  text->addWidget(lbHeading);
  text->addWidget(reText, 1);
  auto* top = new QHBoxLayout;
  top->addWidget(imgPicture);
  top->addLayout(text, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lbLink);
  bottom->addStretch(1);
  bottom->addWidget(cbDontShow);
  bottom->addWidget(btOK);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(bottom);
  // Called after the layout is built, since it measures the text area the layout gives.
  fitTheText();
  btOK->setFocus();
}

void shell::TfmRecommendations::fitTheText() {
  // The window has its designed size unless the advice needs more room in the fonts
  // at hand: then it grows downwards, so that the advice is read without scrolling.
  constexpr QSize kDesignSize(669, 265);
  setFixedSize(kDesignSize);
  // The layout is applied at once, so that reText's contents rect has its design size before it is
  // measured.
  layout()->activate();
  // A clone is laid out at the text area's width, so the shown document is measured without being
  // changed. For example, with 220 pixels needed and 180 available, the window becomes 669 by 305.
  const std::unique_ptr<QTextDocument> laidOut(reText->document()->clone());
  laidOut->setDefaultFont(reText->font());
  laidOut->setTextWidth(reText->contentsRect().width());
  const int needed = static_cast<int>(std::ceil(laidOut->size().height()));
  const int missing = needed - reText->contentsRect().height();
  if (missing > 0) setFixedSize(kDesignSize.width(), kDesignSize.height() + missing);
}

void shell::TfmRecommendations::showOver(QWidget* owner) {
  // A window of the main window's own: the window system puts it above that window
  // and gives it the keyboard, as it does a dialog; closed, it gives the keyboard
  // back to that window.
  owner_ = owner;
  if (owner && owner->windowHandle()) {
    // winId creates the native window, so that windowHandle is not null and can take the owner's
    // window as its transient parent.
    winId();
    if (QWindow* own = windowHandle()) own->setTransientParent(owner->windowHandle());
  }
  show();
  raise();
  activateWindow();
  // The main window shown just before may take the keyboard once the loop runs.
  QTimer::singleShot(0, this, [this] {
    // A window closed before the loop ran stays closed.
    if (!isVisible()) return;
    raise();
    activateWindow();
  });
}

void shell::TfmRecommendations::btOKClick() { close(); }

void shell::TfmRecommendations::lbLinkClick() {
  openMakerPage(QStringLiteral("/tovsiyeler"), [](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

void shell::TfmRecommendations::lbLinkMouseEnter() {
  QFont f = lbLink->font();
  f.setBold(true);
  // Hovering drops the underline; lbLinkMouseLeave puts it back.
  f.setUnderline(false);
  lbLink->setFont(f);
}

void shell::TfmRecommendations::lbLinkMouseLeave() {
  QFont f = lbLink->font();
  f.setBold(true);
  f.setUnderline(true);
  lbLink->setFont(f);
}

bool shell::TfmRecommendations::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbLink) {
    switch (event->type()) {
      case QEvent::Enter: lbLinkMouseEnter(); break;
      case QEvent::Leave: lbLinkMouseLeave(); break;
      // The release is consumed here, so the label does nothing more with it; a press elsewhere
      // that is released over the label also counts.
      case QEvent::MouseButtonRelease: lbLinkClick(); return true;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void shell::TfmRecommendations::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // owner_ is a QPointer, so a destroyed owner reads as null and is passed over.
  if (owner_ && owner_->isVisible()) {
    owner_->raise();
    owner_->activateWindow();
  }
}

void shell::TfmRecommendations::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred, activated and with OK focused at every showing, so Enter closes it.
  centreWindow(*this);
  activateWindow();
  btOK->setFocus();
}
