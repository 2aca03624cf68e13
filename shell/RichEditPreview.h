// Printing of either side of a document through one window that previews the pages
// and prints them: printer, margins, range of pages, copies and collation, leafing
// through the pages. Preview and printout come from one layout of the text made for
// the printer, so the preview shows exactly the line breaks of the printout. With no
// printer installed the last entry of the printer list prints to a PDF file.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPaintDevice;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTextDocument;
class QTextEdit;
class QToolButton;

namespace shell {

// One page: its first and last character (positions of the editor's document) and
// the format rectangle it was laid out in, in twips.
struct TPreviewPage {
  int First = 0;
  int Last = 0;
  QRect Rect;
};

// Twips of a length in centimetres, to the nearest whole number (halves to even).
long long Tw(double centimetres);

// The print job's name: "ə" and "Ə" become "e" and "E", "İ" "I" and "ı" "i".
QString MakeJobTitle(const QString& title);

// The pages printed, in order, for the range first..last (indices) and the copies:
// with collation `copies` passes over the range, without it each page `copies` times
// in a row.
std::vector<int> printSequence(int first, int last, int copies, bool collate);

// The text of an editor laid out in pages for a printer: a copy of its document at
// the printer's resolution with a page the size of the format rectangle.
class PrintLayout {
public:
  // `formatRect` in twips; `device` is the printer (its resolution and fonts count).
  PrintLayout(const QTextDocument& source, QPaintDevice* device, const QRect& formatRect);
  ~PrintLayout();

  const std::vector<TPreviewPage>& pages() const { return pages_; }
  // Draws page `index` with the painter's origin at the paper's top-left corner, in
  // the device's pixels.
  void drawPage(QPainter& painter, int index) const;

private:
  std::unique_ptr<QTextDocument> document_;
  std::vector<TPreviewPage> pages_;
  std::vector<int> layoutPages_;  // the layout's page number of each page
  QRectF formatRectPixels_;
};

class TPreviewForm;

// The page surface: white, draws the current page over its whole area.
class TPreviewPanel : public QWidget {
  Q_OBJECT
public:
  explicit TPreviewPanel(TPreviewForm& form, QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TPreviewForm& form_;
};

class TPreviewForm : public QDialog {
  Q_OBJECT
public:
  explicit TPreviewForm(QWidget* parent = nullptr);
  ~TPreviewForm() override;

  // The pages of the current pagination and the one shown.
  std::vector<TPreviewPage> Pages;
  int CurrentPage = 0;
  TPreviewPanel* Surface = nullptr;
  // Margins and the smallest margins the printer allows, in centimetres.
  double LeftMargin = 2.0, TopMargin = 2.0, RightMargin = 2.0, BottomMargin = 2.0;
  double MinLeftMargin = 0, MinTopMargin = 0, MinRightMargin = 0, MinBottomMargin = 0;
  // Set by the caller before showing; `PdfFile` is the file the PDF entry proposes
  // (empty: one named after the title).
  QTextEdit* Editor = nullptr;
  QString Title;
  QString PdfFile;

  // The preview's zoom in per cent of the page that fits the preview (100).
  int zoomPercent() const { return zoomPercent_; }
  // One step larger or smaller, up to 400% and down to 100%.
  void zoomIn();
  void zoomOut();

  // The entry of the printer list that prints to a PDF file (always the last one).
  static QString pdfPrinterName();
  // Asks for the PDF file to print to; an empty answer cancels the printing. Tests
  // install their own; an empty one puts the file dialog back.
  using PdfFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
  static void setPdfFileChooser(PdfFileChooser chooser);

  // --- handlers
  void FormShow();
  void FormResize();
  void cbPrintersChange();
  void ckCollateClick();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void edLeftMarginExit();
  void edRightMarginExit();
  void edTopMarginExit();
  void edBottomMarginExit();
  void btnPrintClick();
  void btnCloseClick();

  // --- internal operations (public for the tests)
  void ReadPrinterMetrics();
  bool ClampMargins();
  void Paginate();
  bool GoToPage(int index);
  void DrawPage(QPainter& painter);
  void RefreshPreview();
  // The printer's page in twips.
  QSize pageSizeTwips() const { return pageTwips_; }
  // The format rectangle of the current margins, in twips.
  QRect formatRect() const;

  QComboBox* cbPrinters;
  QGroupBox* gbRange;
  QRadioButton* rbAllPages;
  QRadioButton* rbRange;
  QLineEdit* edRangeFrom;
  QLineEdit* edRangeTo;
  QGroupBox* gbCopies;
  QSpinBox* edCopies;
  QCheckBox* ckCollate;
  QLabel* imgCollated;
  QLabel* imgUncollated;
  QGroupBox* gbMargins;
  QLineEdit* edLeftMargin;
  QLineEdit* edRightMargin;
  QLineEdit* edTopMargin;
  QLineEdit* edBottomMargin;
  QGroupBox* gbPreview;
  QScrollArea* pnlPreview;
  QLabel* lblPageDimensions;
  QLineEdit* Edit1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QToolButton* btZoomIn;
  QToolButton* btZoomOut;
  QLabel* lbZoom;
  QPushButton* btnPrint;
  QPushButton* btnClose;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void marginEdited(QLineEdit* edit, double& margin);
  void showMargins();
  void setControlsEnabled(bool enabled);
  void choosePrinter(int index);
  bool printPages(const std::vector<int>& sequence);

  void setZoom(int percent);

  std::unique_ptr<QPrinter> printer_;
  int zoomPercent_ = 100;
  bool sized_ = false;  // the window has had its first size
  std::unique_ptr<PrintLayout> layout_;
  QSize pageTwips_;
};

// Created at start-up and kept for the life of the process.
extern TPreviewForm* PreviewForm;

// Makes the pane's print commands show `form` (modal) for the side to print.
void installPrintPreview(TPreviewForm* form);

}  // namespace shell
