#include "shell/unFmDirection.h"

#include "shell/CentreWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

shell::TfmDirection* shell::fmDirection = nullptr;

shell::TfmDirection::TfmDirection(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("Varonel"));
  setAttribute(Qt::WA_QuitOnClose, false);
  lbPrompt = new QLabel(QStringLiteral("Tərcümə istiqamətini seçin"));
  rbEnAz = new QRadioButton(QStringLiteral("İngilis-Azərbaycan"));
  rbAzEn = new QRadioButton(QStringLiteral("Azərbaycan-İngilis"));
  rbTrAz = new QRadioButton(QStringLiteral("Türk-Azərbaycan"));
  rbEnAz->setChecked(true);
  btOK = new QPushButton(QStringLiteral("OK"));
  btOK->setDefault(true);
  btCancel = new QPushButton(QStringLiteral("Ləğv et"));
  btCancel->setAutoDefault(false);
  connect(btOK, &QPushButton::clicked, this, [this] { btOKClick(); });
  connect(btCancel, &QPushButton::clicked, this, [this] { btCancelClick(); });

  auto* choices = new QVBoxLayout;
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
  resize(273, 91);
}

void shell::TfmDirection::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
  centreWindow(*this);
}

void shell::TfmDirection::FormShow() { selected_ = -1; }

void shell::TfmDirection::btOKClick() {
  selected_ = rbEnAz->isChecked() ? 0 : rbAzEn->isChecked() ? 1 : rbTrAz->isChecked() ? 2 : -1;
  accept();
}

void shell::TfmDirection::btCancelClick() { reject(); }

