// Fixture of the page tests: the start windows, a page opened through its
// tab, user actions on named controls, image comparison, and the checks every
// page needs, run from the page's own tables:
//   Verifie_ecritures       each control writes its field and nothing else;
//   Verifie_parcours        opening and browsing write nothing, also on a
//                           random image;
//   Verifie_enregistrement  a change survives save and reopen;
//   Verifie_molette         the wheel over a control without focus edits
//                           nothing;
//   Verifie_saisies_masquees  a value typed or pasted into a masked field or
//                           a number field, entered every way the entry
//                           rules name, is what is stored; a half-typed
//                           code stores nothing and says so.
//   Verifie_barres_clavier  every bar that edits a value is reached by Tab and
//                           moved by its keys, which store as a drag does;
//   Verifie_dates_heures    a click on a section of a date or time editor,
//                           then digits, store the value typed.
#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "app/Demarrage.h"
#include "app/Main.h"
#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Fichier_config.h"
#include "core/Regles_telephonie.h"
#include "kit/Molette.h"
#include "kit/Numero_telephone.h"
#include "kit/Page.h"
#include "kit/Pages.h"

// What a user does to a control, in the tables of Banc_pages' checks.
enum class Geste {
  Coche,   // a click on a button
  Choix,   // item `choix` of a combo box picked
  Saisie,  // `texte` typed over the edit's text, then confirmed
};
// How the focus enters a field: every way the entry rules name (a click
// while another control has the focus at three places of the field).
enum class Entree {
  Tab,
  Retour_tab,
  Raccourci,  // Alt and the mnemonic of a label whose buddy is the field
  Programme,  // setFocus() by the program
  Clic_debut,
  Clic_milieu,
  Clic_fin,
  Clic_correction,  // a click entering, then a further one inside the text
  Clic_glisse,      // a press inside the text, dragged to its end
};
constexpr Entree Entrees[] = {Entree::Tab,       Entree::Retour_tab,      Entree::Raccourci,
                              Entree::Programme, Entree::Clic_debut,      Entree::Clic_milieu,
                              Entree::Clic_fin,  Entree::Clic_correction, Entree::Clic_glisse};
inline const char* Nom_entree(Entree e) {
  switch (e) {
    case Entree::Tab:
      return "Tab";
    case Entree::Retour_tab:
      return "Maj+Tab";
    case Entree::Raccourci:
      return "raccourci";
    case Entree::Programme:
      return "programme";
    case Entree::Clic_debut:
      return "clic au début";
    case Entree::Clic_milieu:
      return "clic au milieu";
    case Entree::Clic_fin:
      return "clic à la fin";
    case Entree::Clic_correction:
      return "clic de correction";
    case Entree::Clic_glisse:
      return "clic glissé";
  }
  return "";
}
// Whether entering that way selects the whole text (a correction click
// places the cursor, a drag keeps the part dragged over).
inline bool Selectionne_tout(Entree e) {
  return e != Entree::Clic_correction && e != Entree::Clic_glisse;
}

// The hint told beside a field when a key or an entry is refused: its text
// while shown, else empty; Cache_refus hides it at once.
inline QString Refus_montre() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("Bulle_refus") && w->isVisible())
      return static_cast<QLabel*>(w)->text();
  return {};
}
inline void Cache_refus() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("Bulle_refus")) w->hide();
}

// A control and the field it writes. `fiche` and `selection` say which
// record the page's selection function selects first; `octet` is the image
// offset of the field, `avant` its bytes before (none: left as they are)
// and `apres` after the gesture.
struct Cas_ecriture {
  const char* controle;
  Geste geste;
  int fiche;
  int octet;
  std::vector<uint8_t> avant;
  std::vector<uint8_t> apres;
  int choix = 0;
  QString texte = {};
  // Confirms the typing: a button clicked, or the Enter key on it; the
  // Enter key in the edit itself when null.
  const char* confirme = nullptr;
  const char* selection = nullptr;
};

// Date and time editors driven as people do.
//
// The sections of a date or time format written in full width ("dd", "MM",
// "yyyy", "HH", "mm", "ss"): letter, place and width in the text shown;
// none for a format of another kind.
struct Section_format {
  QChar lettre;
  int debut;
  int largeur;
};
inline std::vector<Section_format> Sections_affichees(const QString& format) {
  std::vector<Section_format> s;
  for (int i = 0; i < format.size();) {
    int j = i;
    while (j < format.size() && format[j] == format[i]) ++j;
    if (format[i].isLetter()) {
      const QString jeton = format.mid(i, j - i);
      static const QStringList Connus = {"dd", "MM", "yyyy", "HH", "mm", "ss"};
      if (!Connus.contains(jeton)) return {};
      s.push_back({format[i], i, j - i});
    }
    i = j;
  }
  return s;
}

// A mouse click on `ligne` that puts its cursor before character `c`.
inline void Clique_caractere(QLineEdit* ligne, int c) {
  const int y = ligne->height() / 2;
  for (int x = 0; x < ligne->width(); ++x)
    if (ligne->cursorPositionAt(QPoint(x, y)) == c) {
      QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(x, y));
      return;
    }
  ADD_FAILURE() << "caractère " << c << " hors de vue";
}

// A mouse click inside section `n` (from 0) of `e`, after its first digit.
inline void Clique_section(QDateTimeEdit* e, int n) {
  const auto sections = Sections_affichees(e->displayFormat());
  ASSERT_LT(size_t(n), sections.size()) << e->displayFormat().toStdString();
  auto* ligne = e->findChild<QLineEdit*>();
  ASSERT_NE(ligne, nullptr);
  Clique_caractere(ligne, sections[size_t(n)].debut + 1);
}

// Row `ligne` of `l` chosen by a mouse click on it.
inline void Clique_ligne_liste(QListWidget* l, int ligne) {
  l->scrollToItem(l->item(ligne));
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne)).center());
}

// Tab from the control that has the focus until `cible` has it.
inline void Tab_jusqua(QWidget* cible) {
  for (int i = 0; i < 80 && !cible->hasFocus(); ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(cible->hasFocus()) << "Tab n'atteint pas " << cible->objectName().toStdString();
}

// Tab until the focus leaves `w` (a date editor goes through its sections
// first).
inline void Quitte_par_tab(QWidget* w) {
  for (int i = 0; i < 8 && w->hasFocus(); ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_FALSE(w->hasFocus());
}

class Banc_pages : public testing::Test {
 protected:
  void SetUp() override { f = Cree_fenetres_depart(); }
  void TearDown() override {
    Detruit_fenetres_depart();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Opens tab `onglet` of the installation or user menu as the user does;
  // returns the page opened.
  QWidget* Ouvre_page(bool installation, int onglet) {
    QAbstractButton* menu = installation ? f->RadioButton_Inst : f->RadioButton_Util;
    QTabBar* onglets = installation ? f->PageControl2 : f->PageControl1;
    if (!menu->isChecked()) menu->click();
    if (onglets->currentIndex() != onglet) emit onglets->tabBarClicked(onglet);
    return Fenetre_page(Page_active);
  }

  // Opens installation tab `onglet` as the user does.
  void Ouvre_onglet(int onglet) {
    if (!f->RadioButton_Inst->isChecked()) f->RadioButton_Inst->click();
    if (f->PageControl2->currentIndex() != onglet) emit f->PageControl2->tabBarClicked(onglet);
  }
  // Closes the open page and opens tab `onglet` anew (loaded from the image).
  void Rouvre_onglet(int onglet) {
    Ferme_page_active();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Ouvre_onglet(onglet);
    f->PageControl2->setCurrentIndex(onglet);
    f->PageControl2Change();
  }

  template <class T = QWidget>
  static T* Controle(QWidget* page, const QString& nom) {
    T* c = page->findChild<T*>(nom);
    EXPECT_NE(c, nullptr) << nom.toStdString();
    return c;
  }

  // The user picks item `index` of a combo box.
  static void Choisit(QComboBox* c, int index) {
    c->setCurrentIndex(index);
    emit c->activated(index);
  }

  // Types `texte` key by key (any character, unlike QTest::keyClicks).
  static void Tape(QWidget* w, const QString& texte) {
    for (QChar c : texte) {
      QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(w, &appui);
      QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(w, &relache);
    }
  }

  // The mouse enters `w` and moves over a point of it that no child covers
  // (its middle when children cover it all); a move `w` does not take goes
  // on to its parents, as the mouse's own do.
  static void Survole(QWidget* w) {
    const QRect r = w->rect();
    QPointF point = QRectF(r).center();
    for (QPoint p : {QPoint(2, 2), r.topRight() + QPoint(-2, 2), r.bottomLeft() + QPoint(2, -2),
                     r.bottomRight() - QPoint(2, 2)})
      if (r.contains(p) && !w->childAt(p)) {
        point = p;
        break;
      }
    QEnterEvent e(point, w->mapTo(w->window(), point), w->mapToGlobal(point));
    QCoreApplication::sendEvent(w, &e);
    QMouseEvent m(QEvent::MouseMove, point, w->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &m);
  }

  static std::vector<uint8_t> Image() {
    return std::vector<uint8_t>(Octets_config(), Octets_config() + Taille_config);
  }
  // Offsets whose byte differs from `avant`.
  static std::vector<int> Differences(const std::vector<uint8_t>& avant) {
    std::vector<int> d;
    for (int i = 0; i < Taille_config; ++i)
      if (Octets_config()[i] != avant[i]) d.push_back(i);
    return d;
  }

  static uint8_t& Octet(int offset) { return Octets_config()[offset]; }

  // Fills the image with random bytes.
  static void Image_aleatoire(uint32_t graine) {
    QRandomGenerator g(graine);
    for (int o = 0; o < Taille_config; ++o) Octet(o) = uint8_t(g.bounded(256));
  }

  // --- Checks run from a page's tables ---

  // Selects a case's record and returns the page.
  using Selection = std::function<QWidget*(const Cas_ecriture&)>;

  // For each case, from the image as it is: the field set to `avant`, the
  // record selected (`selectionne` returns the page), the gesture made. The
  // field then holds `apres` and no byte outside it changed; `verifie`, when
  // given, checks what the page shows; selecting the record again writes
  // nothing and shows the value chosen, typed or ticked. The image is reset
  // after each case.
  void Verifie_ecritures(std::span<const Cas_ecriture> cas, const Selection& selectionne,
                         const std::function<void(QWidget*, const Cas_ecriture&)>& verifie = {}) {
    for (const Cas_ecriture& c : cas) {
      SCOPED_TRACE(std::string(c.controle) + " fiche " + std::to_string(c.fiche) + " octet " +
                   std::to_string(c.octet));
      std::copy(c.avant.begin(), c.avant.end(), Octets_config() + c.octet);
      QWidget* page = selectionne(c);
      ASSERT_NE(page, nullptr);
      const auto avant = Image();
      Fais_geste(page, c);
      EXPECT_EQ(std::vector<uint8_t>(Octets_config() + c.octet,
                                     Octets_config() + c.octet + c.apres.size()),
                c.apres);
      for (int o : Differences(avant))
        EXPECT_TRUE(o >= c.octet && o < c.octet + int(c.apres.size())) << "octet " << o;
      if (verifie) verifie(page, c);

      const auto stocke = Image();
      const auto* b =
          c.geste == Geste::Coche ? Controle<QAbstractButton>(page, c.controle) : nullptr;
      const bool coche = b && b->isChecked();
      page = selectionne(c);
      EXPECT_EQ(Differences(stocke), std::vector<int>{});
      if (c.geste == Geste::Choix)
        if (auto* l = Controle<QComboBox>(page, c.controle)) EXPECT_EQ(l->currentIndex(), c.choix);
      if (c.geste == Geste::Coche)
        if (auto* r = Controle<QAbstractButton>(page, c.controle)) EXPECT_EQ(r->isChecked(), coche);
      Reinitialise_config_centrale();
    }
  }

  // Opening and browsing write nothing: `parcourt` opens the page and goes
  // through every record, on the image as it is, then on a random image
  // (`prepare`, when given, may then steer some bytes to the page's cases);
  // once the page is closed no byte changed.
  void Verifie_parcours(const std::function<void()>& parcourt,
                        const std::function<void()>& prepare = {}, uint32_t graine = 1) {
    for (bool aleatoire : {false, true}) {
      SCOPED_TRACE(aleatoire ? "image aléatoire" : "image donnée");
      if (aleatoire) {
        Image_aleatoire(graine);
        if (prepare) prepare();
      }
      const auto avant = Image();
      parcourt();
      Ferme_page_active();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(Differences(avant), std::vector<int>{});
    }
  }

  // A change survives save and reopen: `change` makes it on the page, the
  // image is saved to a file, reset, and read back byte for byte; then
  // `verifie` reopens the page and checks what it shows.
  void Verifie_enregistrement(const std::function<void()>& change,
                              const std::function<void()>& verifie) {
    change();
    const auto ecrite = Image();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("essai.fcv"));
    ASSERT_TRUE(Ecrit_fichier_config(chemin));
    Reinitialise_config_centrale();
    ASSERT_TRUE(Lit_fichier_config(chemin));
    EXPECT_EQ(Differences(ecrite), std::vector<int>{});
    verifie();
  }

  // The wheel rule, on the page as it is open: each tab of its tab widgets
  // is shown in turn, and every visible control that may take the wheel
  // (combo and spin boxes, date and time editors, sliders and scroll bars)
  // gets a turn each way while no control has the focus. No byte of the
  // image changes. The page stays open.
  void Verifie_molette(QWidget* page) {
    ASSERT_NE(page, nullptr);
    f->show();
    std::vector<std::pair<QTabWidget*, int>> vues{{nullptr, 0}};
    for (QTabWidget* t : page->findChildren<QTabWidget*>())
      for (int i = 0; i < t->count(); ++i) vues.emplace_back(t, i);
    int tournes = 0;
    for (const auto& [onglets, index] : vues) {
      if (onglets) {
        Montre(onglets);
        onglets->setCurrentIndex(index);
      }
      if (!page->isVisible()) continue;
      const auto avant = Image();
      for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible() ||
            !(qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
              qobject_cast<QAbstractSlider*>(w)))
          continue;
        SCOPED_TRACE(Chemin_controle(w));
        for (int sens : {-120, 120}) {
          if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
          ASSERT_FALSE(w->hasFocus());
          const QPointF centre = QPointF(w->rect().center());
          QWheelEvent e(centre, w->mapToGlobal(centre), QPoint(), QPoint(0, sens), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
          QCoreApplication::sendEvent(w, &e);
          ++tournes;
          const auto changes = Differences(avant);
          ASSERT_EQ(changes, std::vector<int>{}) << "molette " << sens;
        }
      }
    }
    EXPECT_GT(tournes, 0);
  }

  // Bars by keyboard, on `fenetre` as it is (and on each tab of its tab
  // controls): every visible, enabled scroll bar that edits a value is
  // reached by Tab from the control before it, and then End, one more step
  // towards that end, Home, one more step back, a step, Page Down, Page Up
  // and a step back move its thumb the way the key points (End to the right
  // or bottom end, as the bar is drawn), no further than its ends (a bar
  // whose handler rounds its value may stop short of a step). A key
  // that moves the thumb changes the image only within `taille` bytes, and
  // exactly as a drag of the thumb to the same place does; one that cannot
  // move it changes nothing. The bars of `sans_stockage` store nothing when
  // they move (another control stores their value). Returns the names of
  // the bars checked.
  QStringList Verifie_barres_clavier(QWidget* fenetre, const QStringList& sans_stockage = {},
                                     int taille = 2) {
    QStringList vus;
    Active(fenetre);
    Sur_chaque_onglet(fenetre, [&] {
      for (QScrollBar* b : fenetre->findChildren<QScrollBar*>()) {
        if (!b->isVisible() || !b->isEnabled() || !Edite_une_valeur(b) ||
            vus.contains(Nom_controle(b)))
          continue;
        SCOPED_TRACE(Chemin_controle(b));
        vus << Nom_controle(b);
        if (!Atteint_par_tab(b)) continue;
        const bool vertical = b->orientation() == Qt::Vertical;
        const Qt::Key vers_fin = vertical ? Qt::Key_Down : Qt::Key_Right;
        const Qt::Key vers_debut = vertical ? Qt::Key_Up : Qt::Key_Left;
        // +1: towards the right or bottom end.
        const int sens = b->invertedAppearance() ? -1 : 1;
        const int debut = sens > 0 ? b->minimum() : b->maximum();
        const int fin = sens > 0 ? b->maximum() : b->minimum();
        auto borne = [b](int v) { return std::clamp(v, b->minimum(), b->maximum()); };
        const struct {
          Qt::Key touche;
          std::function<int(int)> position;
        } gestes[] = {
            {Qt::Key_End, [&](int) { return fin; }},
            {vers_fin, [&](int) { return fin; }},
            {Qt::Key_Home, [&](int) { return debut; }},
            {vers_debut, [&](int) { return debut; }},
            {vers_fin, [&](int p) { return borne(p + sens * b->singleStep()); }},
            {Qt::Key_PageDown, [&](int p) { return borne(p + sens * b->pageStep()); }},
            {Qt::Key_PageUp, [&](int p) { return borne(p - sens * b->pageStep()); }},
            {vers_debut, [&](int p) { return borne(p - sens * b->singleStep()); }},
        };
        for (const auto& g : gestes) {
          SCOPED_TRACE(QKeySequence(g.touche).toString().toStdString());
          const auto avant = Image();
          const int depart = b->sliderPosition();
          const int attendue = g.position(depart);
          QTest::keyClick(b, g.touche);
          ASSERT_TRUE(b->hasFocus());
          // A bar whose handler rounds the value keeps the way of the move.
          if (attendue == debut || attendue == fin)
            EXPECT_EQ(b->sliderPosition(), attendue);
          else
            EXPECT_EQ(b->sliderPosition() > depart, attendue > depart)
                << "de " << depart << " à " << b->sliderPosition() << " au lieu de " << attendue;
          const std::vector<int> d = Differences(avant);
          if (b->sliderPosition() == depart) {
            EXPECT_EQ(d, std::vector<int>{}) << "sans mouvement";
            continue;
          }
          if (d.empty() != sans_stockage.contains(Nom_controle(b))) {
            ADD_FAILURE() << (d.empty() ? "la touche ne stocke rien" : "la touche stocke")
                          << " (position " << b->sliderPosition() << ")";
            continue;
          }
          if (!d.empty()) EXPECT_LT(d.back() - d.front(), taille) << "octets hors du champ";
          // The same move by a drag, from the same start.
          const auto par_touche = Image();
          const int arrivee = b->sliderPosition();
          std::copy(avant.begin(), avant.end(), Octets_config());
          {
            const QSignalBlocker muet(b);
            b->setValue(depart);
          }
          b->setSliderDown(true);
          b->setSliderPosition(arrivee);
          b->setSliderDown(false);
          EXPECT_EQ(Differences(par_touche), std::vector<int>{}) << "la touche ne stocke pas comme "
                                                                    "un glissement";
        }
      }
    });
    return vus;
  }

  // Dates and times by a click, on `fenetre` as it is (and on each tab of
  // its tab controls): in every visible, enabled date or time editor, each
  // section in turn is clicked (from another control for the first, within
  // the editor for the others), another value typed in full and the editor
  // left by Tab. Then the editor shows that value in that section, the rest
  // unchanged, and the image holds the editor's value: a time as the hour in
  // bits 4-0 of a byte and the minute in bits 5-0 of the next, a date as
  // the year - 2000, the month in bits 3-0 and the day in bits 5-0 of three
  // bytes; no other byte changed, nor bits 7-6 of these bytes (bits 7-4 of
  // the month's). Returns the names of the editors checked.
  QStringList Verifie_dates_heures(QWidget* fenetre) {
    QStringList vus;
    Active(fenetre);
    Sur_chaque_onglet(fenetre, [&] {
      for (QDateTimeEdit* e : fenetre->findChildren<QDateTimeEdit*>()) {
        if (!e->isVisible() || !e->isEnabled() || vus.contains(Nom_controle(e))) continue;
        SCOPED_TRACE(Chemin_controle(e));
        vus << Nom_controle(e);
        const auto sections = Sections_affichees(e->displayFormat());
        if (sections.empty()) {
          ADD_FAILURE() << "format sans règle de vérification : "
                        << e->displayFormat().toStdString();
          continue;
        }
        for (size_t n = 0; n < sections.size(); ++n) {
          const QChar lettre = sections[n].lettre;
          const int largeur = sections[n].largeur;
          SCOPED_TRACE(std::string("section ") + char(lettre.unicode()));
          if (n == 0) {
            QWidget* autre = Voisin_focus(e, fenetre);
            ASSERT_NE(autre, nullptr);
            autre->setFocus(Qt::OtherFocusReason);
            ASSERT_FALSE(e->hasFocus());
          }
          const QDateTime avant_valeur = e->dateTime();
          const QDateTime voulue = Autre_valeur(e, lettre);
          const QString tape = voulue.toString(QString(largeur, lettre));
          const auto avant = Image();
          Clique_section(e, int(n));
          ASSERT_TRUE(e->hasFocus());
          QTest::keyClicks(e, tape);
          Quitte_par_tab(e);
          EXPECT_EQ(e->dateTime().toString(e->displayFormat()).toStdString(),
                    voulue.toString(e->displayFormat()).toStdString())
              << "tapé " << tape.toStdString() << " sur "
              << avant_valeur.toString(e->displayFormat()).toStdString();
          Verifie_date_stockee(e, avant);
          // Further sections: clicked while the editor has the focus.
          e->setFocus(Qt::OtherFocusReason);
        }
      }
    });
    return vus;
  }

  // The focus enters `e` as a user makes it: Tab from the control before it
  // in the Tab order, Shift+Tab from the one after it, or, while another
  // control has the focus, its label's shortcut, the program, a click at its
  // start, middle or end, a click then a further one in the middle of its
  // text, or a press after its first character dragged to the end of its
  // text; controls of `zone` only (the window of `e` when null), which must
  // be active. The field then holds the whole text selected, the cursor
  // where the further click was, or the part dragged over (failures
  // otherwise). False when `zone` has no control to start from that way, or
  // the focus did not get there (a failure then).
  static bool Entre(QLineEdit* e, Entree entree, QWidget* zone = nullptr) {
    if (!zone) zone = e->window();
    auto voisin = [e, zone](bool avant) -> QWidget* {
      QWidget* w = e;
      do {
        w = avant ? w->previousInFocusChain() : w->nextInFocusChain();
        if (w != e && zone->isAncestorOf(w) && !w->focusProxy() && w->isVisible() &&
            w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
          return w;
      } while (w != e);
      return nullptr;
    };
    // Tab order wraps round at the window, not at a page.
    auto voisin_dans_l_ordre = [&](bool avant) -> QWidget* {
      QWidget* v = voisin(avant);
      if (!v) return nullptr;
      for (QWidget* w = e; w != v; w = avant ? w->previousInFocusChain() : w->nextInFocusChain())
        if (w != e && !zone->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
          return nullptr;
      return v;
    };
    const bool ordre = entree == Entree::Tab || entree == Entree::Retour_tab;
    QWidget* depart = ordre ? voisin_dans_l_ordre(entree == Entree::Tab)
                            : (voisin(true) ? voisin(true) : voisin(false));
    if (!depart) return false;
    // Where a click puts the cursor before character k, read before entering.
    const int n = e->displayText().size();
    const int milieu = n / 2, debut_glisse = n >= 2 ? 1 : 0;
    auto place = [e](int k) {
      e->setCursorPosition(k);
      return e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    };
    const QPoint place_milieu = place(milieu), place_glisse = place(debut_glisse),
                 place_fin = place(n);
    depart->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(e->hasFocus());
    const int y = e->height() / 2;
    switch (entree) {
      case Entree::Tab:
        QTest::keyClick(depart, Qt::Key_Tab);
        break;
      case Entree::Retour_tab:
        QTest::keyClick(depart, Qt::Key_Tab, Qt::ShiftModifier);
        break;
      case Entree::Raccourci: {
        auto* etiquette = new QLabel(QStringLiteral("&9"), e->parentWidget());
        etiquette->setBuddy(e);
        etiquette->show();
        QTest::keyClick(depart, Qt::Key_9, Qt::AltModifier);
        delete etiquette;
        break;
      }
      case Entree::Programme:
        e->setFocus();
        break;
      case Entree::Clic_debut:
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(3, y));
        break;
      case Entree::Clic_milieu:
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() / 2, y));
        break;
      case Entree::Clic_fin:
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 3, y));
        break;
      case Entree::Clic_correction:
        QTest::mouseClick(e, Qt::LeftButton, {}, place_milieu);
        QTest::mouseClick(e, Qt::LeftButton, {}, place_milieu);
        break;
      case Entree::Clic_glisse:
        QTest::mousePress(e, Qt::LeftButton, {}, place_glisse);
        QTest::mouseMove(e, place_fin);
        QTest::mouseRelease(e, Qt::LeftButton, {}, place_fin);
        break;
    }
    EXPECT_TRUE(e->hasFocus()) << Nom_entree(entree) << " n'atteint pas "
                               << e->objectName().toStdString() << " (depuis "
                               << depart->objectName().toStdString() << ")";
    if (!e->hasFocus()) return false;
    // selectionStart() is -1 without a selection.
    const int debut = entree == Entree::Clic_glisse ? debut_glisse : 0;
    const bool selection = e->selectionStart() == (n > debut ? debut : -1) &&
                           e->selectionEnd() == (n > debut ? n : -1);
    if (entree == Entree::Clic_correction)
      EXPECT_TRUE(!e->hasSelectedText() && e->cursorPosition() == milieu)
          << "curseur en " << e->cursorPosition() << " et non en " << milieu;
    else
      EXPECT_TRUE(selection) << "sélection de " << e->selectionStart() << " à " << e->selectionEnd()
                             << " et non de " << debut << " à " << n;
    return true;
  }

  // Every masked field and every number field of `fenetre` (on each tab of
  // its tab controls), that is shown and enabled, is entered in each way of
  // Entrees. Entered with its whole text selected, a value is typed over it
  // (numbers as people write them, with blanks or dots between groups) and
  // the field left by Tab; then entered the same way again, another value
  // pasted over it and the field left. Each time the field shows the value
  // (as its kind shows it) and, when `ecrit_image`, the bytes that changed
  // are the value, read by the field's own codec, and nothing else. A code
  // is then entered that way once more and left with four digits typed:
  // nothing is stored, the field shows the stored code and the hint says it
  // did not change. Entered by a correction click or a drag, the field left
  // at once stores nothing and shows what it showed. A masked field shown
  // but disabled fails: the caller prepares the window so that each can be
  // reached. Returns the names of the fields checked.
  QStringList Verifie_saisies_masquees(QWidget* fenetre, bool ecrit_image = true) {
    QStringList vus;
    QWidget* w = fenetre->window();
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    Sur_chaque_onglet(fenetre, [&] {
      for (QLineEdit* e : fenetre->findChildren<QLineEdit*>()) {
        if ((e->inputMask().isEmpty() && !Champ_numero_tel(e)) || !e->isVisible() ||
            vus.contains(e->objectName()))
          continue;
        SCOPED_TRACE(Chemin_controle(e));
        vus << e->objectName();
        EXPECT_TRUE(e->isEnabled()) << "champ masqué désactivé";
        if (!e->isEnabled()) continue;
        const Genre_masque* g = Genre(e);
        if (!g) {
          ADD_FAILURE() << "masque sans règle de vérification : " << e->inputMask().toStdString();
          continue;
        }
        int n = 0;
        // A value of the list that the field does not show already.
        auto valeur = [&] {
          QString v = g->valeurs[n++ % g->valeurs.size()];
          while (g->lit(Texte_masque(e)) == g->lit(v)) v = g->valeurs[n++ % g->valeurs.size()];
          return v;
        };
        for (Entree entree : Entrees) {
          SCOPED_TRACE(Nom_entree(entree));
          if (!Selectionne_tout(entree)) {
            const QString montre = Texte_masque(e);
            const auto avant = Image();
            if (!Entre(e, entree, fenetre)) continue;
            QTest::keyClick(e, Qt::Key_Tab);
            EXPECT_EQ(Differences(avant), std::vector<int>{}) << "passage sans frappe";
            EXPECT_TRUE(Texte_masque(e) == montre) << "passage sans frappe";
            continue;
          }
          for (bool colle : {false, true}) {
            SCOPED_TRACE(colle ? "collé" : "tapé");
            const QString tape = valeur();
            if (!Entre(e, entree, fenetre)) break;
            const auto avant = Image();
            if (colle) {
              QGuiApplication::clipboard()->setText(tape);
              QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            } else {
              QTest::keyClicks(e, tape);
            }
            QTest::keyClick(e, Qt::Key_Tab);
            EXPECT_FALSE(e->hasFocus());
            // A code is secret: never written in a failure.
            const std::string vu = g->code ? "(code)" : tape.toStdString();
            EXPECT_TRUE(g->lit(Texte_masque(e)) == g->lit(tape))
                << "saisi " << vu << ", montré " << (g->code ? vu : Texte_masque(e).toStdString());
            if (!ecrit_image) continue;
            const std::vector<int> d = Differences(avant);
            if (d.empty()) {
              ADD_FAILURE() << "saisi " << vu << ", rien stocké";
              continue;
            }
            EXPECT_LE(d.back() - d.front(), g->taille - 1) << "octets hors du champ";
            // The field's bytes are a run of `taille` that holds every change.
            bool lu = false;
            for (int o = d.back() - g->taille + 1; o <= d.front() && !lu; ++o)
              lu = o >= 0 && g->stocke(Octets_config() + o) == g->lit(tape);
            EXPECT_TRUE(lu) << "saisi " << vu << ", stocké autre chose";
          }
          if (!g->code || !ecrit_image) continue;
          // A half-typed code changes nothing, and says so.
          const QString code = Texte_masque(e);
          const QString quatre = valeur().left(4);
          if (!Entre(e, entree, fenetre)) continue;
          const auto avant = Image();
          Cache_refus();
          QTest::keyClicks(e, quatre);
          QTest::keyClick(e, Qt::Key_Tab);
          EXPECT_EQ(Differences(avant), std::vector<int>{}) << "code à moitié tapé stocké";
          EXPECT_TRUE(Texte_masque(e) == code) << "le code stocké n'est pas montré";
          EXPECT_EQ(Refus_montre(), QStringLiteral("Cinq chiffres : le code n'a pas changé"));
        }
      }
    });
    return vus;
  }

  // Runs `verifie` on `fenetre` as it is, then on each visible tab of each of
  // its visible tab controls in turn; every tab control is left as it was.
  static void Sur_chaque_onglet(QWidget* fenetre, const std::function<void()>& verifie) {
    verifie();
    for (QTabWidget* t : fenetre->findChildren<QTabWidget*>()) {
      if (!t->isVisibleTo(fenetre)) continue;
      const int avant = t->currentIndex();
      for (int i = 0; i < t->count(); ++i) {
        if (!t->isTabVisible(i)) continue;
        t->setCurrentIndex(i);
        verifie();
      }
      t->setCurrentIndex(avant);
    }
  }

  // `fenetre`'s window shown and active, for key and mouse events.
  static void Active(QWidget* fenetre) {
    QWidget* w = fenetre->window();
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  }

  // Another control of `zone` that takes the focus by Tab, the one before
  // `w` in the Tab order if any, else (`ou_apres`) the one after it.
  static QWidget* Voisin_focus(QWidget* w, QWidget* zone, bool avant = true, bool ou_apres = true) {
    for (bool sens : {avant, !avant}) {
      if (sens != avant && !ou_apres) break;
      QWidget* v = w;
      do {
        v = sens ? v->previousInFocusChain() : v->nextInFocusChain();
        if (v != w && zone->isAncestorOf(v) && !v->focusProxy() && v->isVisible() &&
            v->isEnabled() && (v->focusPolicy() & Qt::TabFocus) && !w->isAncestorOf(v))
          return v;
      } while (v != w);
    }
    return nullptr;
  }

  // Tab pressed from the control before `w` in its window (as many times as
  // that control keeps the focus, a date editor going through its sections)
  // brings the focus to `w`.
  static bool Atteint_par_tab(QWidget* w) {
    QWidget* depart = Voisin_focus(w, w->window(), true, false);
    if (!depart) {
      ADD_FAILURE() << "aucun contrôle avant " << Nom_controle(w).toStdString();
      return false;
    }
    depart->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 64 && QApplication::focusWidget() == depart; ++i)
      QTest::keyClick(depart, Qt::Key_Tab);
    EXPECT_TRUE(w->hasFocus()) << "Tab depuis " << Nom_controle(depart).toStdString()
                               << " n'atteint pas " << Nom_controle(w).toStdString()
                               << (QApplication::focusWidget()
                                       ? " mais " +
                                             Nom_controle(QApplication::focusWidget()).toStdString()
                                       : std::string());
    return w->hasFocus();
  }

  // The value of `e` with another value in the section of `lettre`, within
  // its range (the day kept within the month).
  static QDateTime Autre_valeur(const QDateTimeEdit* e, QChar lettre) {
    const QDate d = e->date();
    const QTime t = e->time();
    QDate nd = d;
    QTime nt = t;
    switch (lettre.unicode()) {
      case u'H':
        nt = QTime((t.hour() + 1) % 24, t.minute());
        break;
      case u'm':
        nt = QTime(t.hour(), (t.minute() + 17) % 60);
        break;
      case u's':
        nt = QTime(t.hour(), t.minute(), (t.second() + 17) % 60);
        break;
      case u'd':
        nd = QDate(d.year(), d.month(), d.day() % std::min(d.daysInMonth(), 28) + 1);
        break;
      case u'M': {
        int m = d.month();
        do m = m % 12 + 1;
        while (QDate(d.year(), m, 1).daysInMonth() < d.day());
        nd = QDate(d.year(), m, d.day());
        break;
      }
      case u'y':
        nd = QDate(d.year() + (d.year() < e->maximumDate().year() ? 1 : -1), d.month(), d.day());
        break;
    }
    return QDateTime(nd, nt);
  }

  // The image holds the value of `e`, changed from `avant` as the date and
  // time check says.
  static void Verifie_date_stockee(const QDateTimeEdit* e, const std::vector<uint8_t>& avant) {
    const std::vector<int> d = Differences(avant);
    if (d.empty()) {
      ADD_FAILURE() << "rien stocké";
      return;
    }
    const bool date = e->displayedSections() & QDateTimeEdit::DateSections_Mask;
    const int taille = date ? 3 : 2;
    const uint8_t* o = Octets_config();
    // Bits of each byte of the field that stay as they were.
    const uint8_t gardes[3] = {uint8_t(date ? 0x00 : 0xC0), uint8_t(date ? 0xF0 : 0xC0), 0xC0};
    for (int debut = d.back() - taille + 1; debut <= d.front(); ++debut) {
      if (debut < 0) continue;
      const uint8_t* p = o + debut;
      const bool lu =
          date ? (2000 + p[0] == e->date().year() && (p[1] & 0x0F) == e->date().month() &&
                  (p[2] & 0x3F) == e->date().day())
               : ((p[0] & 0x1F) == e->time().hour() && (p[1] & 0x3F) == e->time().minute());
      if (!lu) continue;
      for (int i = 0; i < taille; ++i)
        EXPECT_EQ((p[i] ^ avant[debut + i]) & gardes[i], 0)
            << "octet " << debut + i << " : bits gardés changés";
      return;
    }
    ADD_FAILURE() << "octets " << d.front() << ".." << d.back() << " ne tiennent pas "
                  << e->dateTime().toString(e->displayFormat()).toStdString();
  }

  // Controls of `fenetre` (shown in its maximised sub-window) that cannot
  // be brought into view, by name (class name when unnamed): every control
  // visible on the window, on each tab of its tab controls, once its scroll
  // areas have scrolled to it, lies within every window that holds it up to
  // the MDI area (as much of it as those windows can show).
  static QStringList Controles_hors_de_vue(QWidget* fenetre, QWidget* zone) {
    QStringList hors;
    auto verifie = [&] {
      for (QWidget* c : fenetre->findChildren<QWidget*>()) {
        if (!Est_controle(c, fenetre) || !c->isVisibleTo(fenetre)) continue;
        // The whole control, not only an edit's cursor (ensureWidgetVisible).
        for (QWidget* p = c->parentWidget(); p && p != zone; p = p->parentWidget())
          if (auto* s = qobject_cast<QScrollArea*>(p); s && s->widget()) {
            const QRect r(c->mapTo(s->widget(), QPoint(0, 0)), c->size());
            s->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
          }
        QRect vue = c->rect();
        QSize place = c->size();
        for (QWidget* w = c; w != zone && w->parentWidget(); w = w->parentWidget()) {
          QWidget* p = w->parentWidget();
          vue = vue.translated(w->pos()) & p->rect();
          place = place.boundedTo(p->size());
        }
        if (vue.width() < place.width() || vue.height() < place.height()) {
          const QString nom = Nom_controle(c);
          if (!hors.contains(nom)) hors << nom;
        }
      }
    };
    Sur_chaque_onglet(fenetre, verifie);
    return hors;
  }

  // Pairs of visible controls of `fenetre` that cover one another (on each
  // tab of its tab controls), as "a/b".
  static QStringList Controles_superposes(QWidget* fenetre) {
    QStringList paires;
    auto verifie = [&] {
      std::vector<std::pair<QWidget*, QRect>> vus;
      for (QWidget* c : fenetre->findChildren<QWidget*>())
        if (Est_controle(c, fenetre) && c->isVisibleTo(fenetre))
          vus.emplace_back(c, Part_visible(c, fenetre));
      for (size_t i = 0; i < vus.size(); ++i)
        for (size_t j = i + 1; j < vus.size(); ++j) {
          auto [a, ra] = vus[i];
          auto [b, rb] = vus[j];
          if (a->isAncestorOf(b) || b->isAncestorOf(a) || !ra.intersects(rb)) continue;
          const QString p = Nom_controle(a) + u'/' + Nom_controle(b);
          if (!paires.contains(p)) paires << p;
        }
    };
    Sur_chaque_onglet(fenetre, verifie);
    return paires;
  }

  // What a click aims at stays put: `page` shown in the main window, each
  // list or combo box of it that chooses a record (shown and enabled, with
  // rows but none chosen yet, on each tab of its tab controls) is given a
  // click on its first row, in turn. Every control shown before and after
  // that click keeps its place and size in the window; controls that appear
  // may take new room. Returns "control (list) place -> place" for each that
  // moved, and in `listes`, when given, the lists clicked.
  static QStringList Controles_deplaces_au_premier_choix(QWidget* page,
                                                         QStringList* listes = nullptr) {
    QStringList deplaces;
    QWidget* fenetre = page->window();
    auto places = [&] {
      Mises_en_page_faites();
      std::map<QWidget*, QRect> p;
      for (QWidget* c : page->findChildren<QWidget*>())
        if (Est_controle(c, page) && c->isVisible())
          p[c] = QRect(c->mapTo(fenetre, QPoint(0, 0)), c->size());
      return p;
    };
    auto place = [](const QRect& r) {
      return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    Sur_chaque_onglet(page, [&] {
      for (QWidget* w : page->findChildren<QWidget*>()) {
        auto* liste = qobject_cast<QListWidget*>(w);
        auto* combo = qobject_cast<QComboBox*>(w);
        if (!w->isVisible() || !w->isEnabled()) continue;
        if (!(liste && liste->count() > 0 && liste->currentRow() < 0 &&
              liste->selectionMode() != QAbstractItemView::NoSelection &&
              liste->selectedItems().isEmpty()) &&
            !(combo && combo->count() > 0 && combo->currentIndex() < 0))
          continue;
        if (listes) *listes << Nom_controle(w);
        const auto avant = places();
        if (liste) {
          QWidget* vue = liste->viewport();
          QTest::mouseClick(vue, Qt::LeftButton, {},
                            liste->visualItemRect(liste->item(0)).center());
        } else {
          Choisit(combo, 0);
        }
        for (const auto& [c, r] : places()) {
          const auto a = avant.find(c);
          if (a == avant.end() || a->second == r) continue;
          const QString d = Nom_controle(c) + QStringLiteral(" (") + Nom_controle(w) +
                            QStringLiteral(") ") + place(a->second) + QStringLiteral(" -> ") +
                            place(r);
          if (!deplaces.contains(d)) deplaces << d;
        }
      }
    });
    return deplaces;
  }

  // Pending layouts of every window done.
  static void Mises_en_page_faites() {
    for (int i = 0; i < 4; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QCoreApplication::processEvents();
    }
  }

  // `marque` stands at the right of `liste`, level with its row `ligne`
  // (their middles within 3 pixels).
  static bool A_cote_de_la_ligne(QWidget* marque, QListWidget* liste, int ligne) {
    QWidget* w = liste->window();
    const QRect r = liste->visualItemRect(liste->item(ligne));
    const QPoint rang = liste->viewport()->mapTo(w, r.center());
    const QPoint m = marque->mapTo(w, marque->rect().center());
    const int bord = liste->mapTo(w, QPoint(liste->width(), 0)).x();
    return marque->isVisible() && m.x() >= bord && std::abs(m.y() - rang.y()) <= 3;
  }

  TMainForm* f = nullptr;

  // Brings `w` into view: each tab widget above it shows the tab holding it.
  static void Montre(QWidget* w) {
    for (QWidget* enfant = w; enfant && enfant->parentWidget(); enfant = enfant->parentWidget()) {
      QWidget* pile = enfant->parentWidget();
      if (auto* t = qobject_cast<QTabWidget*>(pile->parentWidget());
          t && qobject_cast<QStackedWidget*>(pile))
        t->setCurrentWidget(enfant);
    }
  }

 private:
  // What a kind of masked field takes and stores: values to type (shorter
  // than the field where its kind allows), the value a text reads as, and
  // the value its `taille` bytes store, both in one form. Number fields
  // have no mask (`masques` empty).
  struct Genre_masque {
    QStringList masques;
    QStringList valeurs;
    int taille;
    std::function<QString(const QString&)> lit;
    std::function<QString(const uint8_t*)> stocke;
    bool code = false;  // stored only when its five digits are typed
  };
  static const Genre_masque* Genre(const QLineEdit* e) {
    static const auto octet = [](const QString& t) {
      return QString::number(t.trimmed().isEmpty() ? 0 : t.simplified().remove(u' ').toInt());
    };
    static const auto numero = [](const QString& t) {
      uint8_t n[8];
      return Numero_vers_tel(t, n) ? Tel_vers_numero(n) : QStringLiteral("illisible");
    };
    static const std::vector<Genre_masque> genres = {
        {{QStringLiteral("000")},
         {"7", "42", "3", "19", "8", "5"},
         1,
         octet,
         [](const uint8_t* p) { return QString::number(*p); }},
        {{},
         {"06 12 34 56 78", "01.45.67.89.10", "+33 6 12 34 56 78", "0145", "3617-12", "99",
          "+33.1.23 45"},
         8,
         numero,
         [](const uint8_t* p) { return Tel_vers_numero(p); }},
        // A code is five digits: fewer keep the stored code.
        {{QStringLiteral("00000;_"), QStringLiteral("99999;_")},
         {"13579", "24680", "11223", "90817", "55501", "31415"},
         3,
         [](const QString& t) { return t; },
         [](const uint8_t* p) { return Code_vers_texte(p); },
         true},
        {{QStringLiteral("0")},
         {"7", "3", "5", "1", "8", "6"},
         1,
         octet,
         [](const uint8_t* p) { return QString::number(*p); }},
        {{QStringLiteral("00")},
         {"4", "7", "2", "9", "1", "5"},
         1,
         [](const QString& t) { return Texte_hexa(Numero_systeme_bcd(t)); },
         [](const uint8_t* p) { return Texte_hexa(*p); }},
        {{QStringLiteral(">HH;_")},
         {"7", "A", "3", "C", "1", "E"},
         1,
         [](const QString& t) { return Texte_hexa(Hexa_vers_octet(t)); },
         [](const uint8_t* p) { return Texte_hexa(*p); }},
    };
    const bool numero_tel = Champ_numero_tel(e);
    for (const Genre_masque& g : genres)
      if (numero_tel ? g.masques.isEmpty() : g.masques.contains(e->inputMask())) return &g;
    return nullptr;
  }

  // The control's name and those of its named parents, for the failures.
  static std::string Chemin_controle(const QWidget* w) {
    QString n = QString::fromLatin1(w->metaObject()->className());
    for (; w; w = w->parentWidget())
      if (!w->objectName().isEmpty()) n += u' ' + w->objectName();
    return n.toStdString();
  }
  // The part of `c` its parents up to `fenetre` let show, in the
  // coordinates of `fenetre`.
  static QRect Part_visible(QWidget* c, QWidget* fenetre) {
    QRect r = c->rect();
    for (QWidget* w = c; w != fenetre && w->parentWidget(); w = w->parentWidget())
      r = r.translated(w->pos()) & w->parentWidget()->rect();
    return r;
  }
  static QString Nom_controle(QWidget* c) {
    return c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className())
                                     : c->objectName();
  }
  // What a user acts on, not the inner parts of a compound control.
  static bool Est_controle(QWidget* c, QWidget* fenetre) {
    // Inner parts of a compound control: a spin box's edit, a combo box's
    // list, a tab bar's arrows.
    for (QWidget* p = c->parentWidget(); p && p != fenetre; p = p->parentWidget())
      if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) ||
          qobject_cast<QTabBar*>(p))
        return false;
    // A scroll area's own bars.
    if (qobject_cast<QScrollBar*>(c) && c->parentWidget() &&
        c->parentWidget()->objectName().startsWith(QLatin1String("qt_scrollarea")))
      return false;
    return qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) ||
           qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractSpinBox*>(c) ||
           qobject_cast<QAbstractSlider*>(c) || qobject_cast<QAbstractItemView*>(c) ||
           qobject_cast<QTabBar*>(c);
  }

  static void Fais_geste(QWidget* page, const Cas_ecriture& c) {
    switch (c.geste) {
      case Geste::Coche:
        if (auto* b = Controle<QAbstractButton>(page, c.controle)) b->click();
        break;
      case Geste::Choix:
        if (auto* l = Controle<QComboBox>(page, c.controle)) Choisit(l, c.choix);
        break;
      case Geste::Saisie: {
        QWidget* w = Controle(page, c.controle);
        QWidget* v = c.confirme ? Controle(page, c.confirme) : w;
        if (!w || !v) return;
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) s->selectAll();
        Tape(w, c.texte);
        if (auto* b = qobject_cast<QAbstractButton*>(v))
          b->click();
        else
          QTest::keyClick(v, Qt::Key_Return);
        break;
      }
    }
  }
};

// Tests of the page of installation tab `Onglet`, whose form variable is
// `Forme`: opened before each test, reopened from the image by Ouvre().
template <class T, int Onglet, T*& Forme>
class Banc_page : public Banc_pages {
 protected:
  void SetUp() override {
    Banc_pages::SetUp();
    Ouvre();
  }
  void Ouvre() {
    Rouvre_onglet(Onglet);
    p = Forme;
    ASSERT_NE(p, nullptr);
  }
  // A control of the page by name.
  template <class W = QWidget>
  W* C(const QString& nom) {
    return Controle<W>(p, nom);
  }
  bool Visible(const QString& nom) { return C(nom)->isVisibleTo(p); }
  // The main window's information line.
  QString Info() const { return f->fenetre_info->text(); }

  T* p = nullptr;
};
