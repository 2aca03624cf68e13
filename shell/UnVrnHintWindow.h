// The hint window used for every hint of the program: a title in bold over a
// description, on the hint colour the hint handler chooses.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace shell {

class TVrnHintWindow : public QWidget {
  Q_OBJECT
public:
  explicit TVrnHintWindow(QWidget* parent = nullptr);

  // The size a hint needs: (0, 0, w + 10, h + 10), w the wider of the title in bold
  // and the description, h the height of two lines in the normal style.
  QRect CalcHintRect(const QString& title, const QString& description) const;

  // Shows the hint below the point `globalPos` (kept on its screen) for `durationMs`,
  // or until the mouse leaves `owner`, a button or key is pressed.
  void activateHint(const QPoint& globalPos, const QString& title, const QString& description,
                    const QColor& colour, int durationMs, QWidget* owner = nullptr);

  const QString& title() const { return title_; }
  const QString& description() const { return description_; }
  void Paint(QPainter& painter);

protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  QFont boldFont() const;

  QString title_;
  QString description_;
  QTimer hideTimer_;
  QPointer<QWidget> owner_;
};

// The colour of a hint's text (Windows colour 0x5F2D12).
QColor hintTextColor();

}  // namespace shell
