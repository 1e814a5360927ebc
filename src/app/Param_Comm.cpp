/*
 * Builds the communication settings dialog: one radio button per serial port in a grid of six
 * columns, a list of detected modems with their maximum rate, and notes that lock whichever link
 * is in use. Clicking a port writes it straight into Param_logiciel.Port_com, and choosing a list
 * row records that modem number through Ecrit_num_modem, so both take effect before the dialog
 * closes. The constructor captures the port and the modem number first, and done() restores them
 * on any result other than Accepted. OkClick hands the settings to Ecrit_param_logiciel_signale
 * and then accepts.
 */
#include "app/Param_Comm.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Ecriture_param.h"
#include "app/Main.h"
#include "kit/Page.h"
#include "link/Etat_liaison.h"
#include "platform/Dialogues.h"
#include "platform/Modems.h"

namespace {
// Item data roles for the modem list. The identifier and the maximum rate are stored on each item,
// so MyListBoxClick reads them back from the current row without indexing Vitesses_max.
constexpr int Role_id_modem = Qt::UserRole;
constexpr int Role_vitesse = Qt::UserRole + 1;
}  // namespace

TForm_Param_Comm::TForm_Param_Comm(QWidget* parent)
    : QDialog(parent), Port_com_initial_(Param_logiciel.Port_com), Num_modem_initial_(Num_modem()) {
  setObjectName("Form_Param_Comm");
  setWindowTitle(QStringLiteral("Paramètrage ports de communication et MODEM"));

  // Local serial port.
  Port_local = new QFrame(this);
  Port_local->setObjectName("Port_local");
  auto* vl = new QVBoxLayout(Port_local);
  vl->addWidget(new QLabel(QStringLiteral(" Port série local relié à la centrale"), Port_local));
  auto* grille = new QGridLayout;
  // Ports are numbered from 1 and laid out six per row: port n goes to row (n - 1) / 6 and column
  // (n - 1) % 6, so port 8 lands in row 1, column 1. The lambda captures n so each button reports
  // its own port.
  for (int n = 1; n <= Nb_ports_com; ++n) {
    auto* b = new QRadioButton(Nom_port(n), Port_local);
    b->setObjectName(QStringLiteral("Local_Com_%1").arg(n));
    b->setProperty("Tag", n);
    b->setToolTip(Peripherique_port(n));
    grille->addWidget(b, (n - 1) / 6, (n - 1) % 6);
    Local_Com[n - 1] = b;
    connect(b, &QRadioButton::clicked, this, [this, n] { Local_Com_1Click(n); });
  }
  vl->addLayout(grille);
  Note_port_local = new QLabel(Port_local);
  Note_port_local->setObjectName("Note_port_local");
  vl->addWidget(Note_port_local);

  // Telephone modem.
  Port_modem = new QFrame(this);
  Port_modem->setObjectName("Port_modem");
  auto* vm = new QVBoxLayout(Port_modem);
  vm->addWidget(new QLabel(
      QStringLiteral("Sélection du modem téléphonique RTC pour joindre la centrale à distance"),
      Port_modem));
  MyListBox = new QListWidget(Port_modem);
  MyListBox->setObjectName("MyListBox");
  vm->addWidget(MyListBox);
  Note_modem = new QLabel(Port_modem);
  Note_modem->setObjectName("Note_modem");
  Dernier_modem = new QLabel(QStringLiteral("."), Port_modem);
  Dernier_modem->setObjectName("Dernier_modem");
  Vitesse_modem = new QLabel(QStringLiteral("."), Port_modem);
  Vitesse_modem->setObjectName("Vitesse_modem");
  vm->addWidget(Note_modem);
  vm->addWidget(Dernier_modem);
  vm->addWidget(Vitesse_modem);

  Info_comm = new QLabel(this);
  Info_comm->setObjectName("Info_comm");

  Panel_adresses = new QFrame(this);
  Panel_adresses->setObjectName("Panel_adresses");
  auto* ha = new QHBoxLayout(Panel_adresses);
  for (int i = 0; i < 4; ++i) {
    Adresse[i] = new QLineEdit(Panel_adresses);
    Adresse[i]->setObjectName(QStringLiteral("Adresse_%1").arg(i + 1));
    ha->addWidget(Adresse[i]);
  }
  Panel_adresses->hide();

  Ok = new QPushButton(QStringLiteral("Ok"), this);
  Ok->setObjectName("Ok");
  Annuler = new QPushButton(QStringLiteral("Annuler"), this);
  Annuler->setObjectName("Annuler");
  connect(Ok, &QPushButton::clicked, this, &TForm_Param_Comm::OkClick);
  connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(Ok);
  boutons->addWidget(Annuler);
  auto* v = new QVBoxLayout(this);
  v->addWidget(Port_local);
  v->addWidget(Port_modem);
  v->addWidget(Info_comm);
  v->addWidget(Panel_adresses);
  v->addLayout(boutons);
  v->setSizeConstraint(QLayout::SetFixedSize);

  // 1. State at opening.
  const int port = Param_logiciel.Port_com;
  // Only a saved port in range is checked; an out-of-range value leaves every button unchecked
  // instead of indexing past Local_Com.
  if (port >= 1 && port <= Nb_ports_com) Local_Com[port - 1]->setChecked(true);
  Vitesses_max.clear();
  BuildDeviceList();
  for (QLineEdit* e : Adresse) e->setText(QStringLiteral("0"));
  // The list is filled before this connection is made, so any row change during filling cannot
  // reach MyListBoxClick and overwrite the stored modem number.
  connect(MyListBox, &QListWidget::currentRowChanged, this, &TForm_Param_Comm::MyListBoxClick);

  // 2. A port in use cannot be changed.
  switch (Etat_liaison.Type_liaison) {
    case Type_liaison_t::Serie:
      for (QRadioButton* b : Local_Com) b->setEnabled(false);
      Note_port_local->setText(
          QStringLiteral(" Le port local est actuellement utilisé donc non modifiable "));
      break;
    case Type_liaison_t::Modem:
      MyListBox->setEnabled(false);
      Note_modem->setText(
          QStringLiteral(" Le port Modem est actuellement utilisé donc non modifiable "));
      break;
    case Type_liaison_t::Tcp:
      for (QLineEdit* e : Adresse) e->setEnabled(false);
      Note_modem->setText(
          QStringLiteral(" Le port ethernet est actuellement utilisé donc non modifiable "));
      break;
    default:
      break;
  }

  auto* survol = new Survol(this);
  survol->Decrit(this, QString());
  for (QFrame* p : {Port_local, Port_modem}) survol->Decrit(p, std::function<QString()>(), p);
}

void TForm_Param_Comm::BuildDeviceList() {
  MyListBox->clear();
  Vitesses_max.clear();
  const QList<Ligne_modem> lignes = Liste_modems();
  // With no modem found, the list gets one placeholder row that carries no id data; MyListBoxClick
  // recognises it by its invalid Role_id_modem value and ignores it.
  if (lignes.isEmpty()) {
    MyListBox->addItem(QStringLiteral("Aucun modem détecté !"));
    return;
  }
  // A stored number of -1 is treated as no previous choice, so Dernier_modem keeps its "." text
  // unless a listed id equals the stored number.
  const int32_t dernier = Num_modem();
  for (const Ligne_modem& l : lignes) {
    auto* item = new QListWidgetItem(l.nom, MyListBox);
    item->setData(Role_id_modem, l.id);
    item->setData(Role_vitesse, l.vitesse_max);
    Vitesses_max.append(l.vitesse_max);
    if (dernier != -1 && l.id == dernier)
      Dernier_modem->setText(QStringLiteral("Le Modem sélectionné en dernier est : \n") + l.nom);
  }
}

void TForm_Param_Comm::Local_Com_1Click(int port) {
  // Ports outside 1 to Nb_ports_com are ignored, which also keeps the uint8_t cast from
  // truncating.
  if (port >= 1 && port <= Nb_ports_com) Param_logiciel.Port_com = uint8_t(port);
}

void TForm_Param_Comm::MyListBoxClick() {
  QListWidgetItem* item = MyListBox->currentItem();
  // With no current item, or on the placeholder row, nothing is written.
  if (!item || !item->data(Role_id_modem).isValid()) return;
  // The choice is recorded at once, before Ok, which is why done() must restore Num_modem_initial_
  // on cancel.
  Ecrit_num_modem(item->data(Role_id_modem).toInt());
  Vitesse_modem->setText(QString::number(item->data(Role_vitesse).toInt()) +
                         QStringLiteral(" Bauds maximum"));
}

void TForm_Param_Comm::OkClick() {
  // Settings are written before accept(), so done() then sees Accepted and keeps the changes
  // instead of restoring them.
  Ecrit_param_logiciel_signale(this);
  accept();
}

void TForm_Param_Comm::done(int r) {
  // Every close that is not an accept comes through here, including Escape and the window's close
  // button, and restores both values captured in the constructor.
  if (r != QDialog::Accepted) {
    Param_logiciel.Port_com = Port_com_initial_;
    Ecrit_num_modem(Num_modem_initial_);
  }
  QDialog::done(r);
}
