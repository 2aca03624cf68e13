/*
 * Provides the print dialog with its page preview. PrintLayout clones the editor's document, lays
 * it out on the printer at the width of the format rectangle, and splits its lines into pages by
 * their vertical position, recording each page's character range and its page in the layout.
 * TPreviewForm fills the printer list plus a PDF entry and reads the paper size and minimum
 * margins in twips. It then paginates and has TPreviewPanel paint the current page, scaled from
 * printer pixels to the panel. Changing the printer or a margin repeats that chain in order:
 * printer, metrics, clamped margins, pages, surface size, repaint. installPrintPreview stores the
 * form in PreviewForm and gives TfrText a runner that fills Title, PdfFile and Editor and runs the
 * form modally.
 */
#include "shell/RichEditPreview.h"

#include "common/Hooks.h"
#include "shell/CentreWindow.h"
#include "shell/MainDialogs.h"
#include "shell/UnVrnMessages.h"
#include "shell/unFrText.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <iterator>
#include <limits>

namespace shell {
namespace {

// Twips are 1440 per inch and 20 per point. Margins are kept in centimetres, the page in twips.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kCentimetresPerInch = 2.54;
constexpr int kTwipsPerPoint = 20;

// Built once, on the first call.
const QString& rangeErrorText() {
  static const QString text = QStringLiteral("Səhv! Diapazon düzgün deyil.");
  return text;
}

// Falls back to the generic message dialog while no VrnMessages object exists.
void showError(const QString& text) {
  if (VrnMessages) {
    VrnMessages->ShowError(text);
    return;
  }
  vrn::messageDialog(text.toStdU16String(), vrn::DialogType::Error, vrn::mbOK);
}

// A whole number typed into an edit; `fallback` when the text is not one.
long long numberOf(const QLineEdit* edit, long long fallback) {
  // The text is trimmed, so " 25 " reads as 25. Empty text, "2,5" or "abc" give the fallback.
  bool ok = false;
  const int n = edit->text().trimmed().toInt(&ok);
  return ok ? n : fallback;
}

// Converts the page layout's units to points so the printer's minimum margins can become twips.
// For example, a millimetre is 72/25.4 ≈ 2.835 points. An unknown unit counts as one point.
double pointsPerUnit(QPageLayout::Unit unit) {
  switch (unit) {
    case QPageLayout::Millimeter: return 72.0 / 25.4;
    case QPageLayout::Point: return 1.0;
    case QPageLayout::Inch: return 72.0;
    case QPageLayout::Pica: return 12.0;
    case QPageLayout::Didot: return 1.0660;
    case QPageLayout::Cicero: return 12.7920;
  }
  return 1.0;
}

// The smallest whole number of millimetres not below `centimetres`, in centimetres.
double upToWholeMillimetre(double centimetres) {
  // A value that is a whole number of millimetres but for rounding stays as it is.
  return std::ceil(centimetres * 10.0 - 1e-9) / 10.0;
}

// Rounds to whole millimetres: 1.96 cm gives "20" and 2.54 cm gives "25".
QString millimetresText(double centimetres) {
  return QString::number(std::llround(centimetres * 10.0));
}

// A stack of numbered sheets for the collation pictures.
QPixmap sheetsPicture(const std::vector<int>& numbers) {
  // Sheets are 22×28 pixels. Within a group of three, each sheet is shifted 5 px down and right;
  // each new group starts 36 px further right. For {3,2,1,3,2,1} the sheets stand at x 0, 5, 10,
  // 36, 41 and 46, which fits the 104-pixel width.
  QPixmap pixmap(104, 44);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  QFont f = p.font();
  f.setPixelSize(10);
  p.setFont(f);
  int x = 0;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int shift = static_cast<int>(i % 3) * 5;
    if (i % 3 == 0 && i > 0) x += 36;
    const QRect sheet(x + shift, 2 + shift, 22, 28);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.drawText(sheet, Qt::AlignCenter, QString::number(numbers[i]));
  }
  return pixmap;
}

// The program's own save dialog, in Azerbaijani, with the program's one question
// about an existing file.
QString askForPdfFile(QWidget* parent, const QString& suggested) {
  // The folder is passed only for an absolute path; a bare name such as "Sənəd1.pdf" gives an
  // empty folder and only the file name.
  const QFileInfo proposed(suggested);
  const auto dialog = newFileDialog(parent, true, QStringLiteral("PDF faylları (*.pdf)|*.pdf"),
                                    proposed.isAbsolute() ? proposed.absolutePath() : QString(),
                                    proposed.fileName());
  dialog->setWindowTitle(QStringLiteral("PDF faylını yadda saxla"));
  // Cancelling, or accepting with nothing selected, answers empty, which btnPrintClick takes as
  // "do not print".
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
  const QString pdf = QStringLiteral("pdf");
  // A chosen "hesabat" is written as "hesabat.pdf".
  const QString path = pathWithExtension(dialog->selectedFiles().first(), {pdf}, pdf);
  // Answering No to the replace question also answers empty, the same as cancelling.
  return mayReplaceFile(path) ? path : QString();
}

// Held in a function-local static so that setPdfFileChooser can swap it (for a scripted answer)
// and every later print sees the swap.
TPreviewForm::PdfFileChooser& pdfFileChooser() {
  static TPreviewForm::PdfFileChooser chooser = askForPdfFile;
  return chooser;
}

}  // namespace
}  // namespace shell

// Set by installPrintPreview and cleared by the form's destructor when it is that form.
shell::TPreviewForm* shell::PreviewForm = nullptr;


// --- pure helpers

long long shell::Tw(double centimetres) {
  // llrint rounds in the current mode: to nearest, halves to the even neighbour.
  return std::llrint(centimetres * kTwipsPerInch / kCentimetresPerInch);
}

// Only these four Azerbaijani letters are replaced; others such as ş or ğ stay. So "Şəkil" becomes
// "Şekil".
QString shell::MakeJobTitle(const QString& title) {
  QString result = title;
  result.replace(QStringLiteral("ə"), QStringLiteral("e"));
  result.replace(QStringLiteral("Ə"), QStringLiteral("E"));
  result.replace(QStringLiteral("İ"), QStringLiteral("I"));
  result.replace(QStringLiteral("ı"), QStringLiteral("i"));
  return result;
}

// With first 1, last 3 and 2 copies, collated gives 1,2,3,1,2,3 and uncollated gives 1,1,2,2,3,3.
// The numbers pass through unchanged, so btnPrintClick passes zero-based page indices.
std::vector<int> shell::printSequence(int first, int last, int copies, bool collate) {
  std::vector<int> pages;
  if (first > last || copies < 1) return pages;
  if (collate) {
    for (int c = 0; c < copies; ++c)
      for (int page = first; page <= last; ++page) pages.push_back(page);
  } else {
    for (int page = first; page <= last; ++page)
      for (int c = 0; c < copies; ++c) pages.push_back(page);
  }
  return pages;
}

// --- the layout of the pages

shell::PrintLayout::PrintLayout(const QTextDocument& source, QPaintDevice* device,
                         const QRect& formatRect) {
  // An empty format rectangle leaves no document and no pages, so drawPage draws nothing and the
  // form disables printing.
  if (formatRect.width() <= 0 || formatRect.height() <= 0) return;
  // The format rectangle is in twips; logical DPI converts it to device pixels. At 1200 dpi a twip
  // is 1200/1440 ≈ 0.833 px.
  const double perTwipX = device->logicalDpiX() / kTwipsPerInch;
  const double perTwipY = device->logicalDpiY() / kTwipsPerInch;
  formatRectPixels_ = QRectF(formatRect.left() * perTwipX, formatRect.top() * perTwipY,
                             formatRect.width() * perTwipX, formatRect.height() * perTwipY);
  // Lays out a clone, so the editor's own document is not re-laid at printer resolution. A zero
  // margin makes the text start at the rectangle's corner, and the page size fixes both the line
  // width and the page height.
  document_.reset(source.clone());
  document_->setDocumentMargin(0);
  document_->documentLayout()->setPaintDevice(device);
  document_->setPageSize(formatRectPixels_.size());
  // characterCount includes the final paragraph separator, so an empty document counts 1.
  if (document_->characterCount() <= 1) return;  // no text

  // The layout breaks the text into pages of the format rectangle's height; each page
  // takes the lines whose tops fall on it.
  const double pageHeight = formatRectPixels_.height();
  QAbstractTextDocumentLayout* layout = document_->documentLayout();
  for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* lines = block.layout();
    const double blockTop = layout->blockBoundingRect(block).top();
    for (int i = 0; i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      // A line taller than the page fits nowhere: the pages end before it.
      if (line.height() > pageHeight) return;
      // A line pushed to the next page starts at its top, give or take the layout's
      // rounding (a fraction of a pixel at the printer's resolution).
      const int page = static_cast<int>(std::floor((blockTop + line.y() + 1.0) / pageHeight));
      // The range for a block's last line runs to block.length()-1, which covers its paragraph
      // separator. Every other line covers at least one character.
      const int first = block.position() + line.textStart();
      const bool lastLine = i + 1 == lines->lineCount();
      const int last = lastLine ? block.position() + block.length() - 1
                                : first + std::max(line.textLength(), 1) - 1;
      // A new entry starts only when a line falls on a later layout page than the previous one.
      // layoutPages_ keeps that layout page number, because the entry index and the layout page
      // can differ.
      if (pages_.empty() || page > layoutPages_.back()) {
        pages_.push_back({first, last, formatRect});
        layoutPages_.push_back(page);
      } else {
        // A line on the same layout page extends that entry's range.
        pages_.back().Last = last;
      }
    }
  }
}

shell::PrintLayout::~PrintLayout() = default;

void shell::PrintLayout::drawPage(QPainter& painter, int index) const {
  if (!document_ || index < 0 || index >= static_cast<int>(pages_.size())) return;
  const double height = formatRectPixels_.height();
  // The layout page number times the height gives the vertical offset of this page within the
  // single tall layout. Translating by its negative brings that slice to the format rectangle's
  // top.
  const double top = layoutPages_[static_cast<std::size_t>(index)] * height;
  painter.save();
  painter.translate(formatRectPixels_.topLeft());
  painter.setClipRect(QRectF(0, 0, formatRectPixels_.width(), height), Qt::IntersectClip);
  painter.translate(0, -top);
  QAbstractTextDocumentLayout::PaintContext context;
  // Blocks that only touch the page's edges belong to the neighbouring pages: the
  // layout would draw them outside the clip, where a PDF still keeps their text.
  context.clip = QRectF(0, top + 1.0, formatRectPixels_.width(), height - 2.0);
  // Text is drawn black whatever the window palette holds.
  context.palette.setColor(QPalette::Text, Qt::black);
  document_->documentLayout()->draw(&painter, context);
  painter.restore();
}

// --- the page surface

shell::TPreviewPanel::TPreviewPanel(TPreviewForm& form, QWidget* parent)
    : QWidget(parent), form_(form) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void shell::TPreviewPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  // DrawPage does the scaling and painting; the panel only supplies the white ground.
  form_.DrawPage(painter);
}

// --- the window

QString shell::TPreviewForm::pdfPrinterName() { return QStringLiteral("PDF faylı"); }

void shell::TPreviewForm::setPdfFileChooser(PdfFileChooser chooser) {
  // An empty chooser restores the program's own PDF save dialog.
  pdfFileChooser() = chooser ? std::move(chooser) : askForPdfFile;
}

shell::TPreviewForm::TPreviewForm(QWidget* parent)
    : QDialog(parent, dialogFrame(Qt::WindowMaximizeButtonHint) & ~Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("Çap"));
  // Closing this window never ends the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  setModal(true);
  setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));

  auto* printerLabel = new QLabel(QStringLiteral("Printe&r:"));
  cbPrinters = new QComboBox;
  printerLabel->setBuddy(cbPrinters);
  // activated fires only on a choice by the user, not on setCurrentIndex.
  connect(cbPrinters, &QComboBox::activated, this, [this] { cbPrintersChange(); });

  gbRange = new QGroupBox(QStringLiteral("Diapazon"));
  rbAllPages = new QRadioButton(QStringLiteral("&Hamısı"));
  rbAllPages->setChecked(true);
  rbRange = new QRadioButton(QStringLiteral("&Diapazon:"));
  edRangeFrom = new QLineEdit(QStringLiteral("1"));
  edRangeTo = new QLineEdit(QStringLiteral("1"));
  for (QLineEdit* e : {edRangeFrom, edRangeTo}) e->setMaximumWidth(44);
  auto* rangeRow = new QHBoxLayout;
  rangeRow->addWidget(rbRange);
  rangeRow->addWidget(edRangeFrom);
  rangeRow->addWidget(new QLabel(QStringLiteral("-")));
  rangeRow->addWidget(edRangeTo);
  auto* rangeBox = new QVBoxLayout(gbRange);
  rangeBox->addWidget(rbAllPages);
  rangeBox->addLayout(rangeRow);

  gbCopies = new QGroupBox(QStringLiteral("Nüsxələr"));
  auto* copiesLabel = new QLabel(QStringLiteral("Nüsxələrin sa&yı:"));
  edCopies = new QSpinBox;
  edCopies->setRange(1, 1000);
  copiesLabel->setBuddy(edCopies);
  ckCollate = new QCheckBox(QStringLiteral("Də&stələ"));
  ckCollate->setChecked(true);
  connect(ckCollate, &QCheckBox::toggled, this, [this] { ckCollateClick(); });
  imgCollated = new QLabel;
  // The two pictures share one grid cell; ckCollateClick shows one of them.
  imgCollated->setPixmap(sheetsPicture({3, 2, 1, 3, 2, 1}));
  imgUncollated = new QLabel;
  imgUncollated->setPixmap(sheetsPicture({2, 2, 1, 1}));
  auto* copiesBox = new QGridLayout(gbCopies);
  copiesBox->addWidget(copiesLabel, 0, 0);
  copiesBox->addWidget(edCopies, 0, 1);
  copiesBox->addWidget(imgCollated, 1, 0);
  copiesBox->addWidget(imgUncollated, 1, 0);
  copiesBox->addWidget(ckCollate, 1, 1);

  gbMargins = new QGroupBox(QStringLiteral("&Kənarlar (millimetrlə)"));
  edLeftMargin = new QLineEdit;
  edRightMargin = new QLineEdit;
  edTopMargin = new QLineEdit;
  edBottomMargin = new QLineEdit;
  auto* marginsBox = new QGridLayout(gbMargins);
  marginsBox->addWidget(new QLabel(QStringLiteral("Sol:")), 0, 0);
  marginsBox->addWidget(edLeftMargin, 0, 1);
  marginsBox->addWidget(new QLabel(QStringLiteral("Sağ:")), 0, 2);
  marginsBox->addWidget(edRightMargin, 0, 3);
  marginsBox->addWidget(new QLabel(QStringLiteral("Üst:")), 1, 0);
  marginsBox->addWidget(edTopMargin, 1, 1);
  marginsBox->addWidget(new QLabel(QStringLiteral("Alt:")), 1, 2);
  marginsBox->addWidget(edBottomMargin, 1, 3);
  // The filter applies a margin edit when it loses focus or gets Enter.
  for (QLineEdit* e : {edLeftMargin, edRightMargin, edTopMargin, edBottomMargin})
    e->installEventFilter(this);

  gbPreview = new QGroupBox(QStringLiteral("Çapa öncədən baxış"));
  // The page fits the preview at 100%; zoomed in, it scrolls.
  pnlPreview = new QScrollArea;
  // The scroll area does not size the surface; FormResize does, and the area scrolls once the
  // surface is larger than the view.
  pnlPreview->setWidgetResizable(false);
  pnlPreview->setAlignment(Qt::AlignCenter);
  pnlPreview->setBackgroundRole(QPalette::Dark);
  // The scroll area is watched for resizes, and the surface and viewport for the wheel.
  pnlPreview->installEventFilter(this);
  Surface = new TPreviewPanel(*this);
  pnlPreview->setWidget(Surface);
  Surface->installEventFilter(this);
  pnlPreview->viewport()->installEventFilter(this);
  btZoomOut = new QToolButton;
  btZoomOut->setText(QStringLiteral("−"));
  btZoomOut->setToolTip(QStringLiteral("Miqyası kiçilt (Ctrl+-)"));
  btZoomIn = new QToolButton;
  btZoomIn->setText(QStringLiteral("+"));
  btZoomIn->setToolTip(QStringLiteral("Miqyası böyüt (Ctrl++)"));
  lbZoom = new QLabel(QStringLiteral("100%"));
  // Sized for the widest text, "400%", so the row does not shift while zooming.
  lbZoom->setMinimumWidth(lbZoom->fontMetrics().horizontalAdvance(QStringLiteral("400%")) + 4);
  lbZoom->setAlignment(Qt::AlignCenter);
  connect(btZoomOut, &QToolButton::clicked, this, &TPreviewForm::zoomOut);
  connect(btZoomIn, &QToolButton::clicked, this, &TPreviewForm::zoomIn);
  // Ctrl with plus (or "=", under which "+" stands on some keyboards) and minus zoom
  // the page from whichever control has the keyboard, as in the document. One key
  // sequence each: "+" typed with Shift is Ctrl++ as well as Ctrl+Shift+= to the
  // window system, and two of them would cancel each other.
  const auto zoomKeys = [this](const QList<QKeySequence>& keys, void (TPreviewForm::*zoom)()) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    // Active while focus is anywhere inside the dialog.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, zoom);
    addAction(action);
  };
  zoomKeys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
           &TPreviewForm::zoomIn);
  zoomKeys({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &TPreviewForm::zoomOut);
  lblPageDimensions = new QLabel(QStringLiteral("0 x 0"));
  Edit1 = new QLineEdit;
  Edit1->setReadOnly(true);
  Edit1->setFixedWidth(70);
  Edit1->setAlignment(Qt::AlignCenter);
  Button1 = new QPushButton(QStringLiteral("<<"));
  Button2 = new QPushButton(QStringLiteral("<"));
  Button3 = new QPushButton(QStringLiteral(">"));
  Button4 = new QPushButton(QStringLiteral(">>"));
  for (QPushButton* b : {Button1, Button2, Button3, Button4}) b->setFixedWidth(40);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  auto* navigation = new QHBoxLayout;
  navigation->addWidget(lblPageDimensions);
  navigation->addStretch(1);
  navigation->addWidget(btZoomOut);
  navigation->addWidget(lbZoom);
  navigation->addWidget(btZoomIn);
  navigation->addSpacing(8);
  navigation->addWidget(Button1);
  navigation->addWidget(Button2);
  navigation->addWidget(Edit1);
  navigation->addWidget(Button3);
  navigation->addWidget(Button4);
  auto* previewBox = new QVBoxLayout(gbPreview);
  previewBox->addWidget(pnlPreview, 1);
  previewBox->addLayout(navigation);

  btnPrint = new QPushButton(QStringLiteral("Ça&p et"));
  btnClose = new QPushButton(QStringLiteral("&Bağla"));
  connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
  // Enter belongs to the margin edits, not to a button.
  for (QPushButton* b : {Button1, Button2, Button3, Button4, btnPrint, btnClose}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  auto* top = new QHBoxLayout;
  top->addWidget(printerLabel);
  top->addWidget(cbPrinters, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(gbRange);
  right->addWidget(gbCopies);
  right->addWidget(gbMargins);
  right->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnPrint);
  buttons->addWidget(btnClose);
  right->addLayout(buttons);
  auto* middle = new QHBoxLayout;
  middle->addWidget(gbPreview, 1);
  middle->addLayout(right);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(middle, 1);
  resize(664, 486);
  // The box was checked before the toggled signal was connected, so the pictures are matched to it
  // here.
  ckCollateClick();
}

shell::TPreviewForm::~TPreviewForm() {
  // Keeps the runner in installPrintPreview from reaching a destroyed form.
  if (PreviewForm == this) PreviewForm = nullptr;
}

void shell::TPreviewForm::showEvent(QShowEvent* event) {
  // The page is read at a size of its own: the window takes most of the screen the
  // first time it is shown, and keeps the size the user gives it after that.
  if (!sized_) {
    sized_ = true;
    if (const QScreen* s = screen()) {
      const QSize area = s->availableGeometry().size();
      // On an available area of 1920×1040, the window becomes 1632×884, unless it is already
      // larger, and never exceeds the area.
      resize(QSize(std::max(width(), area.width() * 85 / 100), std::max(height(), area.height() * 85 / 100))
                 .boundedTo(area));
      centreWindow(*this, true);
    }
  }
  QDialog::showEvent(event);
  // Runs on every showing, so each print starts from fresh settings.
  FormShow();
}

void shell::TPreviewForm::FormShow() {
  // Copies and collation reset on each showing; the margins keep their last values.
  Pages.clear();
  layout_.reset();
  edCopies->setValue(1);
  ckCollate->setChecked(true);
  showMargins();

  // Blocks the combo's signals while it is refilled, so cbPrintersChange does not run for an
  // intermediate item; the calls below do its work once.
  const QSignalBlocker blocker(cbPrinters);
  cbPrinters->clear();
  cbPrinters->addItems(QPrinterInfo::availablePrinterNames());
  cbPrinters->addItem(pdfPrinterName());
  const int system = cbPrinters->findText(QPrinterInfo::defaultPrinterName());
  // The system default printer when it is listed, otherwise the first entry, which is the PDF
  // entry when no printers exist.
  cbPrinters->setCurrentIndex(system >= 0 ? system : 0);
  choosePrinter(cbPrinters->currentIndex());
  ReadPrinterMetrics();
  Paginate();
  // Set directly rather than through setZoom, which would return early if the value looked
  // unchanged.
  zoomPercent_ = 100;
  lbZoom->setText(QStringLiteral("100%"));
  FormResize();
  RefreshPreview();
  GoToPage(0);
}

void shell::TPreviewForm::choosePrinter(int index) {
  // Each choice gets a new printer object, so no setting of the previous printer carries over.
  // Full-page mode measures coordinates from the paper corner, which formatRect relies on.
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (cbPrinters->itemText(index) == pdfPrinterName())
    printer_->setOutputFormat(QPrinter::PdfFormat);
  else
    printer_->setPrinterName(cbPrinters->itemText(index));
  printer_->setFullPage(true);
}

void shell::TPreviewForm::ReadPrinterMetrics() {
  if (!printer_) return;
  // Paper size in twips: A4 is 210 mm, about 8.27 in, or about 11906 twips wide at any resolution.
  const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
  const double dpi = printer_->resolution();
  pageTwips_ = QSize(static_cast<int>(std::lround(paper.width() * kTwipsPerInch / dpi)),
                     static_cast<int>(std::lround(paper.height() * kTwipsPerInch / dpi)));
  const QPageLayout page = printer_->pageLayout();
  // The left and top minimum margins serve as the minimums for all four sides. For example, 5 mm
  // is 14.17 points, which gives 283 twips and 0.4992 cm.
  const double toTwips = pointsPerUnit(page.units()) * kTwipsPerPoint;
  const long long offsetX = std::llround(page.minimumMargins().left() * toTwips);
  const long long offsetY = std::llround(page.minimumMargins().top() * toTwips);
  MinLeftMargin = MinRightMargin = offsetX * kCentimetresPerInch / kTwipsPerInch;
  MinTopMargin = MinBottomMargin = offsetY * kCentimetresPerInch / kTwipsPerInch;
  // 11906 twips × 25.4 / 1440 shows as 210 mm.
  lblPageDimensions->setText(
      QStringLiteral("%1 x %2 mm")
          .arg(std::lround(pageTwips_.width() * 25.4 / kTwipsPerInch))
          .arg(std::lround(pageTwips_.height() * 25.4 / kTwipsPerInch)));
}

bool shell::TPreviewForm::ClampMargins() {
  bool changed = false;
  // Only margins below their minimum change: they are raised to the minimum rounded up to a whole
  // millimetre, and their edit is rewritten. A minimum of 0.4992 cm becomes 0.5 cm, shown as "5".
  const auto clamp = [&changed](double& margin, double minimum, QLineEdit* edit) {
    if (margin >= minimum) return;
    margin = upToWholeMillimetre(minimum);
    edit->setText(millimetresText(margin));
    changed = true;
  };
  clamp(LeftMargin, MinLeftMargin, edLeftMargin);
  clamp(RightMargin, MinRightMargin, edRightMargin);
  clamp(TopMargin, MinTopMargin, edTopMargin);
  clamp(BottomMargin, MinBottomMargin, edBottomMargin);
  return changed;
}

// Measured in twips from the paper's top-left corner. Margins that are negative or that meet give
// an empty rectangle. QRect's bottom-right corner is inclusive, hence the -1s.
QRect shell::TPreviewForm::formatRect() const {
  const long long left = Tw(LeftMargin);
  const long long top = Tw(TopMargin);
  const long long right = pageTwips_.width() - Tw(RightMargin);
  const long long bottom = pageTwips_.height() - Tw(BottomMargin);
  if (left < 0 || top < 0 || right <= left || bottom <= top) return {};
  return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
               QPoint(static_cast<int>(right) - 1, static_cast<int>(bottom) - 1));
}

void shell::TPreviewForm::Paginate() {
  Pages.clear();
  layout_.reset();
  if (printer_ && Editor) {
    // Rebuilt from the editor's current document each time, so an edited text or a changed margin
    // gives fresh pages.
    layout_ = std::make_unique<PrintLayout>(*Editor->document(), printer_.get(), formatRect());
    Pages = layout_->pages();
  }
  GoToPage(0);
  // With no pages only the printer list and Close stay usable, so another printer or paper can be
  // tried.
  setControlsEnabled(!Pages.empty());
}

void shell::TPreviewForm::setControlsEnabled(bool enabled) {
  btnPrint->setEnabled(enabled);
  for (QWidget* w : {static_cast<QWidget*>(gbPreview), static_cast<QWidget*>(gbMargins),
                     static_cast<QWidget*>(gbRange), static_cast<QWidget*>(gbCopies)})
    w->setEnabled(enabled);
}

bool shell::TPreviewForm::GoToPage(int index) {
  // An index out of range leaves CurrentPage as it is and answers false, so the end buttons do not
  // repaint.
  if (index < 0 || index >= static_cast<int>(Pages.size())) return false;
  CurrentPage = index;
  Edit1->setText(QStringLiteral("%1 / %2").arg(index + 1).arg(Pages.size()));
  return true;
}

void shell::TPreviewForm::DrawPage(QPainter& painter) {
  if (Pages.empty() || !layout_ || !printer_) return;
  const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
  if (paper.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Scales printer pixels to the surface, which FormResize keeps at the paper's aspect. The
  // preview therefore shows the same line breaks as the print.
  painter.scale(Surface->width() / paper.width(), Surface->height() / paper.height());
  painter.fillRect(QRectF(QPointF(0, 0), paper.size()), Qt::white);
  layout_->drawPage(painter, CurrentPage);
  painter.restore();
}

void shell::TPreviewForm::RefreshPreview() { Surface->update(); }

void shell::TPreviewForm::FormResize() {
  // The room the preview has without scroll bars: the page that fits it is 100%.
  const QSize area = pnlPreview->maximumViewportSize();
  if (pageTwips_.isEmpty() || area.isEmpty()) {
    Surface->resize(area);
    return;
  }
  const double aspect = double(pageTwips_.width()) / pageTwips_.height();
  // For an area of 600×800 and an A4 aspect of 0.707, 600 is not below 565.7, so the page is
  // 565×800 and bound by the height.
  QSize fitted = area.width() < area.height() * aspect
                     ? QSize(area.width(), static_cast<int>(area.width() / aspect))
                     : QSize(static_cast<int>(area.height() * aspect), area.height());
  Surface->resize(fitted * (zoomPercent_ / 100.0));
  // At 100% the page stands at the top, below it when it is narrower.
  pnlPreview->setAlignment(zoomPercent_ == 100 && fitted.height() == area.height()
                               ? Qt::AlignHCenter | Qt::AlignTop
                               : Qt::AlignCenter);
}

namespace shell {
namespace {
// The zoom steps; zoomIn and zoomOut move to the neighbouring step.
constexpr int kPreviewZooms[] = {100, 150, 200, 300, 400};
}  // namespace
}  // namespace shell

void shell::TPreviewForm::setZoom(int percent) {
  // An unchanged value skips the relayout and repaint.
  if (percent == zoomPercent_) return;
  zoomPercent_ = percent;
  lbZoom->setText(QStringLiteral("%1%").arg(percent));
  FormResize();
  RefreshPreview();
}

void shell::TPreviewForm::zoomIn() {
  // At 400% no step is larger, so nothing happens.
  for (int z : kPreviewZooms)
    if (z > zoomPercent_) return setZoom(z);
}

void shell::TPreviewForm::zoomOut() {
  for (auto it = std::rbegin(kPreviewZooms); it != std::rend(kPreviewZooms); ++it)
    if (*it < zoomPercent_) return setZoom(*it);
}

void shell::TPreviewForm::cbPrintersChange() {
  // The order matters: the new printer's paper and minimum margins must be known before the
  // margins are clamped and the pages computed from them.
  choosePrinter(cbPrinters->currentIndex());
  GoToPage(0);
  ReadPrinterMetrics();
  ClampMargins();
  Paginate();
  FormResize();
  RefreshPreview();
}

void shell::TPreviewForm::ckCollateClick() {
  imgCollated->setVisible(ckCollate->isChecked());
  imgUncollated->setVisible(!ckCollate->isChecked());
}

void shell::TPreviewForm::Button1Click() {
  if (GoToPage(0)) RefreshPreview();
}
void shell::TPreviewForm::Button2Click() {
  if (GoToPage(CurrentPage - 1)) RefreshPreview();
}
void shell::TPreviewForm::Button3Click() {
  if (GoToPage(CurrentPage + 1)) RefreshPreview();
}
void shell::TPreviewForm::Button4Click() {
  if (GoToPage(static_cast<int>(Pages.size()) - 1)) RefreshPreview();
}

void shell::TPreviewForm::showMargins() {
  edLeftMargin->setText(millimetresText(LeftMargin));
  edRightMargin->setText(millimetresText(RightMargin));
  edTopMargin->setText(millimetresText(TopMargin));
  edBottomMargin->setText(millimetresText(BottomMargin));
}

void shell::TPreviewForm::marginEdited(QLineEdit* edit, double& margin) {
  const long long number = numberOf(edit, -1);
  bool changed = false;
  // Compared in whole millimetres, so retyping the same value changes nothing. Text that is not a
  // number is replaced by the current margin.
  if (number != std::llround(margin * 10.0)) {
    if (number == -1) {
      edit->setText(millimetresText(margin));
    } else {
      // A typed 25 becomes 2.5 cm.
      margin = number / 10.0;
      changed = true;
    }
  }
  // The clamp runs even when the edit was unchanged, and a raised margin also paginates again.
  if (ClampMargins()) changed = true;
  if (!changed) return;
  Paginate();
  RefreshPreview();
}

void shell::TPreviewForm::edLeftMarginExit() { marginEdited(edLeftMargin, LeftMargin); }
void shell::TPreviewForm::edRightMarginExit() { marginEdited(edRightMargin, RightMargin); }
void shell::TPreviewForm::edTopMarginExit() { marginEdited(edTopMargin, TopMargin); }
void shell::TPreviewForm::edBottomMarginExit() { marginEdited(edBottomMargin, BottomMargin); }

bool shell::TPreviewForm::eventFilter(QObject* watched, QEvent* event) {
  // Resizing the scroll area refits the page at the current zoom.
  if (watched == pnlPreview && event->type() == QEvent::Resize) FormResize();
  if ((watched == Surface || watched == pnlPreview->viewport()) &&
      event->type() == QEvent::Wheel) {
    // Ctrl with the wheel zooms the page, as in the document.
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // Only Ctrl by itself zooms. The event is consumed, so the view does not also scroll.
    if (wheel->modifiers() == Qt::ControlModifier) {
      if (wheel->angleDelta().y() > 0) zoomIn();
      if (wheel->angleDelta().y() < 0) zoomOut();
      return true;
    }
  }
  const auto exitOf = [this](QObject* w) -> void (TPreviewForm::*)() {
    if (w == edLeftMargin) return &TPreviewForm::edLeftMarginExit;
    if (w == edRightMargin) return &TPreviewForm::edRightMarginExit;
    if (w == edTopMargin) return &TPreviewForm::edTopMarginExit;
    if (w == edBottomMargin) return &TPreviewForm::edBottomMarginExit;
    return nullptr;
  };
  // Losing focus applies the margin but lets the event pass on.
  if (const auto handler = exitOf(watched)) {
    if (event->type() == QEvent::FocusOut) (this->*handler)();
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        (this->*handler)();
        // Enter is consumed here as well, since no button is the default.
        return true;  // Enter is consumed
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void shell::TPreviewForm::keyPressEvent(QKeyEvent* event) {
  // The zoom keys the shortcuts do not name as such (Ctrl with Shift and "+", where
  // the window system reports it so) zoom when they reach the window.
  const Qt::KeyboardModifiers zoomKeys =
      event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (zoomKeys == Qt::ControlModifier) {
    switch (event->key()) {
      case Qt::Key_Plus:
      case Qt::Key_Equal: zoomIn(); event->accept(); return;
      case Qt::Key_Minus: zoomOut(); event->accept(); return;
      default: break;
    }
  }
  // Alt+K, Alt+R and Alt+Y match the &K, &r and &y in the margins title, the printer label and the
  // copies label.
  if (event->modifiers() == Qt::AltModifier) {
    QWidget* target = nullptr;
    switch (event->key()) {
      case Qt::Key_K: target = edLeftMargin; break;
      case Qt::Key_R: target = cbPrinters; break;
      case Qt::Key_Y: target = edCopies; break;
      default: break;
    }
    if (target) {
      target->setFocus();
      event->accept();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

void shell::TPreviewForm::btnPrintClick() {
  if (Pages.empty() || !printer_ || !layout_) return;
  // The edits are one-based and are reduced to indices. Text that is not a number gives -2, which
  // fails the check below.
  const long long lastIndex = static_cast<long long>(Pages.size()) - 1;
  long long first = 0;
  long long last = lastIndex;
  if (rbRange->isChecked()) {
    first = numberOf(edRangeFrom, -1) - 1;
    last = numberOf(edRangeTo, -1) - 1;
  }
  // With 5 pages, a range of 2–7 gives last = 6 > 4, so an error shows and nothing prints.
  if (first < 0 || first > last || last > lastIndex) {
    showError(rangeErrorText());
    return;
  }
  const std::vector<int> sequence = printSequence(static_cast<int>(first), static_cast<int>(last),
                                                  edCopies->value(), ckCollate->isChecked());
  printer_->setDocName(MakeJobTitle(Title));
  QString pdf;
  if (printer_->outputFormat() == QPrinter::PdfFormat) {
    // Proposes the PdfFile passed by the runner, otherwise the title with ".pdf".
    pdf = pdfFileChooser()(this, PdfFile.isEmpty() ? Title + QStringLiteral(".pdf") : PdfFile);
    if (pdf.isEmpty()) return;
    printer_->setOutputFileName(pdf);
  }
  // If printing cannot start, the error is shown and the dialog stays open.
  if (!printPages(sequence)) return;
  // The dialog closes before the PDF message appears.
  accept();
  // A file the user cannot see being written is said to be there.
  if (!pdf.isEmpty() && QFileInfo::exists(pdf)) {
    rememberDialogFolder(pdf);
    if (VrnMessages) VrnMessages->ShowInfo(QStringLiteral("PDF faylı yazıldı: %1").arg(pdf));
  }
}

bool shell::TPreviewForm::printPages(const std::vector<int>& sequence) {
  QPainter painter;
  if (!painter.begin(printer_.get())) {
    showError(QStringLiteral("Sənəd çap edilə bilmədi."));
    return false;
  }
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    // A new page goes between pages, never before the first.
    if (i > 0) printer_->newPage();
    layout_->drawPage(painter, sequence[i]);
  }
  painter.end();
  return true;
}

void shell::TPreviewForm::btnCloseClick() { reject(); }

void shell::installPrintPreview(TPreviewForm* form) {
  PreviewForm = form;
  TfrText::setPrintPreviewRunner([](const QString& title, const QString& pdfFile,
                                    QTextEdit* editor) {
    // Does nothing before a form is installed or after it is destroyed.
    if (!PreviewForm) return;
    PreviewForm->Title = title;
    PreviewForm->PdfFile = pdfFile;
    PreviewForm->Editor = editor;
    PreviewForm->exec();
    // Cleared after the dialog closes, so the form keeps no editor between runs.
    PreviewForm->Editor = nullptr;
  });
}

