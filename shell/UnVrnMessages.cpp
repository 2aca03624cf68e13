#include "shell/UnVrnMessages.h"

#include "common/Errors.h"
#include "shell/CentreWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>

namespace shell {
TVrnMessages* VrnMessages = nullptr;

namespace {

struct ButtonCaption {
  QMessageBox::StandardButton button;
  const char* caption;
};

// The letter after "&" is the keyboard accelerator. Only Yes, No, OK and Cancel are
// ever shown; the rest keep the dialog's captions complete.
constexpr ButtonCaption kButtonCaptions[] = {
    {QMessageBox::Yes, "&Bəli"},
    {QMessageBox::No, "&Xeyr"},
    {QMessageBox::Ok, "&OK"},
    {QMessageBox::Cancel, "&Ləğv et"},
    {QMessageBox::Retry, "&Yenidən cəhd et"},
    {QMessageBox::Ignore, "&Nəzərə alma"},
    {QMessageBox::YesToAll, "&Hamısı"},
    {QMessageBox::Help, "&Kömək"},
};

struct ButtonBit {
  vrn::DialogButton bit;
  QMessageBox::StandardButton button;
  vrn::DialogResult result;
};

constexpr ButtonBit kButtonBits[] = {
    {vrn::mbYes, QMessageBox::Yes, vrn::DialogResult::Yes},
    {vrn::mbNo, QMessageBox::No, vrn::DialogResult::No},
    {vrn::mbOK, QMessageBox::Ok, vrn::DialogResult::OK},
    {vrn::mbCancel, QMessageBox::Cancel, vrn::DialogResult::Cancel},
};

QMessageBox::Icon iconOf(vrn::DialogType type) {
  switch (type) {
    case vrn::DialogType::Warning: return QMessageBox::Warning;
    case vrn::DialogType::Error: return QMessageBox::Critical;
    case vrn::DialogType::Information: return QMessageBox::Information;
    case vrn::DialogType::Confirmation: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Room in a title bar beside the title: the window's icon, the close button and the
// frame's margins.
constexpr int kTitleBarRoom = 150;

// A box with a short text ("Axtarış qurtardı") would be narrower than its title bar
// needs: the box is made at least as wide as its title, measured in the bold and
// larger letters window managers draw titles in, with the room beside it. Qt's own
// allowance for the title is far smaller.
void fitTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont titleFont = box.font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
  const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

vrn::DialogResult ask(const QString& text, vrn::DialogType type, unsigned buttons) {
  return vrn::messageDialog(text.toStdU16String(), type, buttons);
}

}  // namespace
}  // namespace shell

QString shell::dialogTitle(vrn::DialogType type) {
  switch (type) {
    case vrn::DialogType::Warning: return QStringLiteral("Xəbərdarlıq");
    case vrn::DialogType::Error: return QStringLiteral("Səhv");
    case vrn::DialogType::Information: return QStringLiteral("İnformasiya");
    case vrn::DialogType::Confirmation: return QStringLiteral("Təsdiq");
  }
  return {};
}

std::unique_ptr<QMessageBox> shell::createMessageDialog(const QString& text, vrn::DialogType type,
                                                        unsigned buttons, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowFlags(dialogFrame());
  box->setWindowTitle(dialogTitle(type));
  box->setIcon(iconOf(type));
  // The text is shown as typed: never read as rich text (a file name holding "<b>"
  // stays as it is), and a line break may be CR LF, LF or a lone CR.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(u'\r', u'\n');
  box->setTextFormat(Qt::PlainText);
  box->setText(shown);
  QMessageBox::StandardButtons standard;
  for (const auto& b : kButtonBits)
    if (buttons & b.bit) standard |= b.button;
  box->setStandardButtons(standard);
  for (const auto& c : kButtonCaptions)
    if (QAbstractButton* button = box->button(c.button))
      button->setText(QString::fromUtf8(c.caption));
  fitTitle(*box);
  return box;
}

vrn::DialogResult shell::showMessageDialog(std::u16string_view text, vrn::DialogType type,
                                           unsigned buttons) {
  auto box =
      createMessageDialog(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())),
                          type, buttons, QApplication::activeWindow());
  const int answer = box->exec();
  for (const auto& b : kButtonBits)
    if (answer == b.button) return b.result;
  return vrn::DialogResult::None;
}

vrn::DialogResult shell::TVrnMessages::AskYesNoCancel(const QString& text) {
  return ask(text, vrn::DialogType::Confirmation, vrn::mbYes | vrn::mbNo | vrn::mbCancel);
}

vrn::DialogResult shell::TVrnMessages::AskYesNo(const QString& text) {
  return ask(text, vrn::DialogType::Confirmation, vrn::mbYes | vrn::mbNo);
}

void shell::TVrnMessages::ShowError(const QString& text) {
  ask(text, vrn::DialogType::Error, vrn::mbOK);
}

void shell::TVrnMessages::ShowErrorAndAbort(const QString& text) {
  ShowError(text);
  throw vrn::SilentAbort();
}

void shell::TVrnMessages::ShowInfo(const QString& text) {
  ask(text, vrn::DialogType::Information, vrn::mbOK);
}
