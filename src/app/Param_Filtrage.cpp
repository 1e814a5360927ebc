/*
 * Builds the user-profile grid and keeps each checkbox in step with the rights record that
 * Fiche_droits returns for its row. Row i of Lignes maps to record i: byte 0 carries the PF and
 * Trans flags as bits 0x80 and 0x40, and the installation, utilisation and exploitation boxes are
 * bits of masks at offsets 1, 3 and 5. FormCreate loads every box under the Chargement guard, and
 * each handler returns early while that flag is set. Each handler writes its bit into the record
 * at once, applies any dependent box, then recomputes the row's Tout box. Closing is refused
 * unless some row keeps the PF right.
 */
#include "app/Param_Filtrage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <cstring>

#include "app/Main.h"
#include "core/Codecs.h"
#include "core/Droits.h"
#include "core/Texte_champ.h"
#include "kit/Champ_secret.h"
#include "kit/Coche_masque.h"
#include "kit/Liaisons_controles.h"
#include "platform/Dialogues.h"

namespace {

// Column title written bottom to top.
class Titre_vertical : public QLabel {
 public:
  Titre_vertical(const QString& texte, QWidget* parent) : QLabel(texte, parent) {}
  // Width and height are swapped compared with a plain label: the width is one text line plus 4
  // pixels and the height is the text's advance plus 8, because the text is drawn rotated.
  QSize sizeHint() const override {
    const QFontMetrics fm(font());
    return {fm.height() + 4, fm.horizontalAdvance(text()) + 8};
  }
  // The minimum equals the hint, so the grid never squeezes a column title below its rotated text.
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Translating to the bottom edge and rotating by -90 degrees makes the painter's x axis run
    // upward, so the drawing rectangle takes the label's height as its width and its width as its
    // height; the text starts 4 pixels above the bottom.
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(4, 0, height() - 4, width()), Qt::AlignLeft | Qt::AlignVCenter, text());
  }
};

// Column titles in the same order as the Ins, Uti and Web boxes of each row; the empty entries
// title the hidden Uti[10] and Web[7] columns.
const char* const Titres_installation[16] = {"Noms",
                                             "Entrées",
                                             "Sorties",
                                             "Boucles de surv.",
                                             "Groupes de surv.",
                                             "Techniques",
                                             "Universelles",
                                             "X10",
                                             "Sondes T",
                                             "Energie",
                                             "Cellule",
                                             "Alimentation",
                                             "Téléphone / IP",
                                             "Syslog / SNMP",
                                             "Télécommandes / SOS",
                                             "EIB / KNX"};
const char* const Titres_utilisation[11] = {"Prog. Chauff/Clim",
                                            "Temp. Chauff/Clim",
                                            "Prog. Universelles",
                                            "Prog. Surveillance",
                                            "Contrôle d'accès",
                                            "Calendrier",
                                            "Scénarios",
                                            "Téléphone, IP, divers",
                                            "Modif.des Ecrans perso",
                                            "Ecrans personnalisables",
                                            ""};
const char* const Titres_exploitation[10] = {"Energie",
                                             "Surveillance, Accès",
                                             "Automatismes / Tech.",
                                             "Sorties Universelles",
                                             "Lecture Alarmes, Evts",
                                             "Statistiques",
                                             "Caméras IP",
                                             "",
                                             "Acquittement autorisé",
                                             "RàZ Compteurs et Stats"};

// Column 0 holds the row labels, then come the name, code and three flag columns, and the three
// groups follow one another: Col_ins is 6, Col_uti 22, Col_web 33 and Col_tout 43.
constexpr int Col_nom = 1, Col_code = 2, Col_clair = 3, Col_pf = 4, Col_trans = 5, Col_ins = 6,
              Col_uti = Col_ins + 16, Col_web = Col_uti + 11, Col_tout = Col_web + 10;

QString U(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TForm_Param_Filtrage::TForm_Param_Filtrage(QWidget* parent) : QDialog(parent) {
  setObjectName("Form_Param_Filtrage");
  setWindowTitle(U("Paramètrage du filtrage (droit d'accès aux différents onglets)"));
  setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
  Cree_controles();
  (new Survol(this))->Decrit(this, QString());
  FormCreate();
}

void TForm_Param_Filtrage::Cree_controles() {
  Codes_ = new Liaisons(Chargement, this);
  auto* g = new QGridLayout(this);
  g->setHorizontalSpacing(2);
  g->setSizeConstraint(QLayout::SetFixedSize);

  auto* titre = new QLabel(U("Paramètrage du filtrage"), this);
  QFont f = titre->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.4);
  titre->setFont(f);
  g->addWidget(titre, 0, 0, 1, Col_ins);
  g->addWidget(new QLabel(U("Profils des utilisateurs du logiciel\nBrivane et du serveur web "
                            "intégré\naux Centrales et aux Unités Déportés"),
                          this),
               1, 0, 1, Col_ins);
  // Each group heading sits on grid row 1 and spans as many columns as its group has boxes.
  auto groupe = [this, g](const QString& t, int col, int nb) {
    auto* l = new QLabel(t, this);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    g->addWidget(l, 1, col, 1, nb);
  };
  groupe(U("Menu Installation de Brivane"), Col_ins, 16);
  groupe(U("Menu Utilisation de Brivane"), Col_uti, 11);
  groupe(U("Ecran d'Exploitation\n(Brivane + serveur web)"), Col_web, 10);

  const int ligne_titres = 2;
  g->addWidget(new QLabel(U("Noms de l'utilisateur"), this), ligne_titres, Col_nom,
               Qt::AlignBottom);
  g->addWidget(new QLabel(U("Codes\nd'accès"), this), ligne_titres, Col_code, Qt::AlignBottom);
  g->addWidget(new Titre_vertical(U("Code en clair"), this), ligne_titres, Col_clair);
  g->addWidget(new Titre_vertical(U("Filtrage"), this), ligne_titres, Col_pf);
  g->addWidget(new Titre_vertical(U("Transmission"), this), ligne_titres, Col_trans);
  for (int k = 0; k < 16; ++k)
    g->addWidget(new Titre_vertical(U(Titres_installation[k]), this), ligne_titres, Col_ins + k);
  for (int k = 0; k < 11; ++k)
    g->addWidget(new Titre_vertical(U(Titres_utilisation[k]), this), ligne_titres, Col_uti + k);
  for (int k = 0; k < 10; ++k)
    g->addWidget(new Titre_vertical(U(Titres_exploitation[k]), this), ligne_titres, Col_web + k);
  g->addWidget(new Titre_vertical(U("Tout cocher"), this), ligne_titres, Col_tout);

  auto boite = [this](const QString& nom) {
    auto* c = new QCheckBox(this);
    c->setObjectName(nom);
    return c;
  };
  // Rows 0 to 9 take grid rows 4 to 13. The unidentified row (i = 10) is placed at grid row 3,
  // just under the titles, and gets one label across columns 0 to 3 instead of name and code
  // editors.
  for (int i = 0; i <= Ligne_inconnu; ++i) {
    Ligne& L = Lignes[i];
    const bool inconnu = i == Ligne_inconnu;
    const int n = i + 1;
    // Object names use the prefix Ini_ for the unidentified row and U1_ to U10_ for the others.
    const QString pre = inconnu ? QStringLiteral("Ini_") : QStringLiteral("U%1_").arg(n);
    const int r = inconnu ? ligne_titres + 1 : ligne_titres + 2 + i;
    if (inconnu) {
      g->addWidget(new QLabel(U("Droits utilisateurs inconnus :"), this), r, 0, 1, Col_pf,
                   Qt::AlignRight);
    } else {
      g->addWidget(new QLabel(QStringLiteral("%1 :").arg(n), this), r, 0, Qt::AlignRight);
      L.Nom = new QLineEdit(this);
      L.Nom->setObjectName(QStringLiteral("Nom_%1").arg(n));
      Regle_texte_enregistre(L.Nom, 12);
      g->addWidget(L.Nom, r, Col_nom);
      L.Code = new QLineEdit(this);
      L.Code->setObjectName(QStringLiteral("Code_%1").arg(n));
      L.Code->setFixedWidth(L.Code->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
      L.Code->setToolTip(
          U("Un code d'accès à 00000 n'est pas demandé à être tapé. Il donne "
            "systématiquement et implicitement ses droits d'accès aux "
            "différents onglets"));
      g->addWidget(L.Code, r, Col_code);
      L.Clair = boite(QStringLiteral("CheckBox%1").arg(n));
      g->addWidget(L.Clair, r, Col_clair);
      // Stored only when its five digits are typed, as on the pages.
      Lie_code_secret(*Codes_, L.Code, L.Clair, [i] { return Code_utilisateur(i); });
      connect(L.Nom, &QLineEdit::textEdited, this, [this, i] { Nom_1Change(i); });
    }
    L.PF = boite(inconnu ? QStringLiteral("PF_dem") : QStringLiteral("PF_%1").arg(n));
    g->addWidget(L.PF, r, Col_pf);
    connect(L.PF, &QCheckBox::clicked, this, [this, i] { PF_1Click(i); });
    L.Trans = boite(pre + QStringLiteral("Trans"));
    g->addWidget(L.Trans, r, Col_trans);
    connect(L.Trans, &QCheckBox::clicked, this, [this, i] { TransClick(i); });
    for (int k = 0; k < 16; ++k) {
      L.Ins[k] = boite(pre + QStringLiteral("Ins%1").arg(k + 1));
      g->addWidget(L.Ins[k], r, Col_ins + k);
      // Box numbers are passed from 1, as the handlers expect for tag.
      connect(L.Ins[k], &QCheckBox::clicked, this, [this, i, k] { U1_Ins1Click(i, k + 1); });
    }
    for (int k = 0; k < 11; ++k) {
      L.Uti[k] = boite(pre + QStringLiteral("Uti%1").arg(k + 1));
      g->addWidget(L.Uti[k], r, Col_uti + k);
      connect(L.Uti[k], &QCheckBox::clicked, this, [this, i, k] { U1_Uti1Click(i, k + 1); });
    }
    // The last utilisation box and the eighth exploitation box, whose titles are empty, are
    // hidden, though they are still created, loaded and connected like the others.
    L.Uti[10]->hide();
    for (int k = 0; k < 10; ++k) {
      L.Web[k] = boite(pre + QStringLiteral("web%1").arg(k + 1));
      g->addWidget(L.Web[k], r, Col_web + k);
      connect(L.Web[k], &QCheckBox::clicked, this, [this, i, k] { U1_web1Click(i, k + 1); });
    }
    L.Web[7]->hide();
    L.Tout = boite(pre + QStringLiteral("tout"));
    g->addWidget(L.Tout, r, Col_tout);
    connect(L.Tout, &QCheckBox::clicked, this, [this, i] { U1_toutClick(i); });
  }

  LMDButton1 = new QPushButton(QStringLiteral("Ok"), this);
  LMDButton1->setObjectName("LMDButton1");
  // Ok sits under the last user row and spans the five rightmost columns, 39 to 43.
  g->addWidget(LMDButton1, ligne_titres + 2 + Nb_utilisateurs, Col_tout - 4, 1, 5);
  connect(LMDButton1, &QPushButton::clicked, this, &TForm_Param_Filtrage::LMDButton1Click);
}

void TForm_Param_Filtrage::FormCreate() {
  // While this guard lives, Chargement is set, so every handler that tests it returns early during
  // the load.
  Garde_chargement garde(Chargement);
  for (int i = 0; i <= Ligne_inconnu; ++i) {
    Ligne& L = Lignes[i];
    const uint8_t* f = Fiche_droits(i);
    // The unidentified row has no name field, so only rows 0 to 9 read a name, from a 13-byte
    // field.
    if (i < Ligne_inconnu) L.Nom->setText(Lit_texte(Nom_utilisateur(i), 13));
    Coche_masque16(L.Ins.data(), f + 1);
    for (int k = 0; k < 11; ++k) L.Uti[k]->setChecked(Test_bit16(k, f + 3));
    for (int k = 0; k < 10; ++k) L.Web[k]->setChecked(Test_bit16(k, f + 5));
    if (i < Ligne_inconnu) {
      // Dependent boxes are enabled from their parent's bit: Uti[8] from utilisation bit 9, Web[8]
      // from exploitation bit 4, and Web[9] from bit 5 or bit 2. The unidentified row leaves them
      // enabled.
      L.Uti[8]->setEnabled(Test_bit16(9, f + 3));
      L.Web[8]->setEnabled(Test_bit16(4, f + 5));
      L.Web[9]->setEnabled(Test_bit16(5, f + 5) || Test_bit16(2, f + 5));
    }
    L.PF->setChecked(f[0] & 0x80);
    L.Trans->setChecked(f[0] & 0x40);
    // Tout is recomputed last, once every other box of the row has its state.
    Maj_case_tout_cocher(i);
  }
  Codes_->Charge();
}

void TForm_Param_Filtrage::Nom_1Change(int ligne) {
  if (Chargement) return;
  // The name is written into its 13-byte field at each edit, with no separate save step.
  Ecrit_texte(Nom_utilisateur(ligne), 13, Lignes[ligne].Nom->text());
}

void TForm_Param_Filtrage::U1_Ins1Click(int ligne, int tag) {
  if (Chargement) return;
  // Bit tag of the installation mask takes the box's state, so the record follows each click at
  // once.
  Ecrit_bit16(Lignes[ligne].Ins[tag - 1]->isChecked(), tag, Fiche_droits(ligne) + 1);
  Maj_case_tout_cocher(ligne);
}

void TForm_Param_Filtrage::U1_Uti1Click(int ligne, int tag) {
  if (Chargement) return;
  Ligne& L = Lignes[ligne];
  uint8_t* masque = Fiche_droits(ligne) + 3;
  const bool coche = L.Uti[tag - 1]->isChecked();
  Ecrit_bit16(coche, tag, masque);
  // Ticking or clearing box 10 gives box 9 the same state, writes bit 9, and leaves box 9 enabled
  // only while box 10 is ticked; the inner guard marks that setChecked as a programmatic change.
  if (tag == 10) {
    // "Ecrans personnalisables" carries "Modif.des Ecrans perso".
    {
      Garde_chargement garde(Chargement);
      L.Uti[8]->setChecked(coche);
    }
    Ecrit_bit16(coche, 9, masque);
    L.Uti[8]->setEnabled(coche);
  }
  Maj_case_tout_cocher(ligne);
}

void TForm_Param_Filtrage::U1_web1Click(int ligne, int tag) {
  if (Chargement) return;
  Ligne& L = Lignes[ligne];
  uint8_t* masque = Fiche_droits(ligne) + 5;
  const bool coche = L.Web[tag - 1]->isChecked();
  Ecrit_bit16(coche, tag, masque);
  // Box 5 drives box 9 the same way: same state, same bit written, and box 9 usable only while box
  // 5 is ticked.
  if (tag == 5) {
    // "Lecture Alarmes, Evts" carries "Acquittement autorisé".
    {
      Garde_chargement garde(Chargement);
      L.Web[8]->setChecked(coche);
    }
    Ecrit_bit16(coche, 9, masque);
    L.Web[8]->setEnabled(coche);
  }
  // Box 10 is usable only while box 3 or box 6 is ticked; its state is re-evaluated only when one
  // of those two changes.
  if (tag == 3 || tag == 6) L.Web[9]->setEnabled(L.Web[2]->isChecked() || L.Web[5]->isChecked());
  Maj_case_tout_cocher(ligne);
}

void TForm_Param_Filtrage::PF_1Click(int ligne) {
  if (Chargement) return;
  uint8_t& b = Fiche_droits(ligne)[0];
  // Only the 0x80 bit of byte 0 changes; the other bits, including the 0x40 Trans bit, keep their
  // value.
  b = Lignes[ligne].PF->isChecked() ? (b | 0x80) : (b & ~0x80);
  Maj_case_tout_cocher(ligne);
}

void TForm_Param_Filtrage::TransClick(int ligne) {
  if (Chargement) return;
  uint8_t& b = Fiche_droits(ligne)[0];
  // Only the 0x40 bit changes; the 0x80 PF bit and the other bits keep their value.
  b = Lignes[ligne].Trans->isChecked() ? (b | 0x40) : (b & ~0x40);
  Maj_case_tout_cocher(ligne);
}

namespace {
// Boxes that "Tout cocher" sets: supervision boxes 1-7, 9 and 10.
bool Case_web_du_tout(int k) { return k != 7; }
}  // namespace

void TForm_Param_Filtrage::Maj_case_tout_cocher(int ligne) {
  Ligne& L = Lignes[ligne];
  // Tout is ticked only when PF, Trans, all 16 installation boxes, utilisation boxes 1 to 10 and
  // every exploitation box except the hidden eighth are ticked; the hidden utilisation box 11 is
  // not counted.
  bool tout = L.PF->isChecked() && L.Trans->isChecked();
  for (QCheckBox* c : L.Ins) tout = tout && c->isChecked();
  for (int k = 0; k < 10; ++k) tout = tout && L.Uti[k]->isChecked();
  for (int k = 0; k < 10; ++k)
    if (Case_web_du_tout(k)) tout = tout && L.Web[k]->isChecked();
  // Set under the guard, as with every programmatic change in this dialog.
  Garde_chargement garde(Chargement);
  L.Tout->setChecked(tout);
}

void TForm_Param_Filtrage::U1_toutClick(int ligne) {
  if (Chargement) return;
  Ligne& L = Lignes[ligne];
  // Ticking Tout ticks every box that Maj_case_tout_cocher counts and enables the three dependent
  // boxes; clearing it clears those boxes and disables the dependents.
  const bool coche = L.Tout->isChecked();
  {
    Garde_chargement garde(Chargement);
    for (QCheckBox* c : L.Ins) c->setChecked(coche);
    for (int k = 0; k < 10; ++k) L.Uti[k]->setChecked(coche);
    for (int k = 0; k < 10; ++k)
      if (Case_web_du_tout(k)) L.Web[k]->setChecked(coche);
    L.PF->setChecked(coche);
    L.Trans->setChecked(coche);
  }
  L.Uti[8]->setEnabled(coche);
  L.Web[8]->setEnabled(coche);
  L.Web[9]->setEnabled(coche);
  // The record is then overwritten whole from one of two fixed tables, the second all zero, so
  // bits behind hidden boxes follow the table rather than the screen.
  static const uint8_t tout[Taille_fiche_droits] = {0xC0, 0xFF, 0xFF, 0x03, 0xFF, 0x03, 0x7F};
  static const uint8_t rien[Taille_fiche_droits] = {};
  std::memcpy(Fiche_droits(ligne), coche ? tout : rien, Taille_fiche_droits);
}

bool TForm_Param_Filtrage::Verifie_filtrage() {
  // Any row with PF ticked passes the check, including the unidentified row.
  for (const Ligne& L : Lignes)
    if (L.PF->isChecked()) return true;
  dialogues::Erreur(this, QString::fromUtf8(Titre_message),
                    U("Erreur de configuration :\n - Au moins un utilisateur doit avoir l'accès "
                      "aux paramètres de filtrage"));
  return false;
}

void TForm_Param_Filtrage::LMDButton1Click() {
  // On failure the error has been shown and the dialog stays open.
  if (Verifie_filtrage()) accept();
}

void TForm_Param_Filtrage::reject() {
  // Every other close goes through the same check; on failure the dialog stays open after the
  // error.
  if (Verifie_filtrage()) QDialog::reject();
}
