/*
 * Builds a modal chooser of three translation directions with OK and Cancel. The caller sets the
 * file name and the preselected direction through SetChoice before showing it. showEvent clears
 * the result through FormShow, centres the window and focuses the checked button. btOKClick turns
 * the checked button into 0, 1 or 2 before accepting; Cancel or a close leaves -1. The buttons
 * keep their checked state between showings.
 */
#include "shell/unFmDirection.h"

#include "shell/CentreWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

shell::TfmDirection* shell::fmDirection = nullptr;

namespace {
constexpr QSize kDesignSize(273, 91);
}  // namespace

shell::TfmDirection::TfmDirection(QWidget* parent)
    : QDialog(parent, dialogFrame()) {
  setWindowTitle(QStringLiteral("Varonel"));
  // Closing this window never counts toward quitting the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  lbFile = new QLabel;
  lbFile->setTextFormat(Qt::PlainText);
  // Shown only once SetChoice gets a non-empty file name.
  lbFile->hide();
  lbPrompt = new QLabel(QStringLiteral("Tərcümə istiqamətini seçin"));
  rbEnAz = new QRadioButton(QStringLiteral("İngilis-Azərbaycan"));
  rbAzEn = new QRadioButton(QStringLiteral("Azərbaycan-İngilis"));
  rbTrAz = new QRadioButton(QStringLiteral("Türk-Azərbaycan"));
  rbEnAz->setChecked(true);
  btOK = new QPushButton(QStringLiteral("OK"));
  btOK->setDefault(true);
  btCancel = new QPushButton(QStringLiteral("Ləğv et"));
  // Not auto-default, so OK stays the button Enter presses even while Cancel has the focus.
  btCancel->setAutoDefault(false);
  connect(btOK, &QPushButton::clicked, this, [this] { btOKClick(); });
  connect(btCancel, &QPushButton::clicked, this, [this] { btCancelClick(); });

  auto* choices = new QVBoxLayout;
  choices->addWidget(lbFile);
  choices->addWidget(lbPrompt);
  for (QRadioButton* r : {rbEnAz, rbAzEn, rbTrAz}) choices->addWidget(r);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btOK);
  buttons->addWidget(btCancel);
  buttons->addStretch(1);
  auto* all = new QHBoxLayout(this);
  all->setContentsMargins(8, 4, 8, 4);
  all->setSpacing(2);
  all->addLayout(choices, 1);
  all->addLayout(buttons);
  resize(kDesignSize);
}

void shell::TfmDirection::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The result is reset at every showing, so an OK from an earlier showing does not linger.
  FormShow();
  centreWindow(*this);
  // The keyboard starts on the list, so that the arrow keys choose and Enter takes
  // the choice (OK stays the default button).
  for (QRadioButton* r : {rbEnAz, rbAzEn, rbTrAz})
    if (r->isChecked()) r->setFocus(Qt::OtherFocusReason);
}

void shell::TfmDirection::SetChoice(const QString& fileName, int preselected) {
  // A long path is shortened in its middle, where it says least.
  constexpr int kWidestName = 360;
  const QString name =
      lbFile->fontMetrics().elidedText(QFileInfo(fileName).fileName(), Qt::ElideMiddle, kWidestName);
  lbFile->setText(QStringLiteral("Fayl: %1").arg(name));
  lbFile->setToolTip(fileName);
  // An empty name (a new document) hides the label.
  lbFile->setVisible(!fileName.isEmpty());
  QRadioButton* const choices[] = {rbEnAz, rbAzEn, rbTrAz};
  // For example, 3 or -1 leaves the buttons as they stood, so the last choice stays.
  if (preselected >= 0 && preselected < 3) choices[preselected]->setChecked(true);
  // The layout is applied first so that the size hint counts the label just shown or hidden; the
  // window never shrinks below its design size.
  layout()->activate();
  resize(minimumSizeHint().expandedTo(kDesignSize));
}

void shell::TfmDirection::FormShow() { selected_ = -1; }

void shell::TfmDirection::btOKClick() {
  selected_ = rbEnAz->isChecked() ? 0 : rbAzEn->isChecked() ? 1 : rbTrAz->isChecked() ? 2 : -1;
  accept();
}

void shell::TfmDirection::btCancelClick() { reject(); }

