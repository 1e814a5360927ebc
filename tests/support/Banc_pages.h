// Fixture of the page tests: the start windows, a page opened through its
// tab, user actions on named controls, image comparison, and the checks every
// page needs, run from the page's own tables:
//   Verifie_ecritures       each control writes its field and nothing else;
//   Verifie_parcours        opening and browsing write nothing, also on a
//                           random image;
//   Verifie_enregistrement  a change survives save and reopen;
//   Verifie_molette         the wheel over a control without focus edits
//                           nothing;
//   Verifie_saisies_masquees  a value typed into a masked field, entered by
//                           Tab, Shift+Tab or a click, is what is stored.
#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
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
#include <span>
#include <vector>

#include "app/Demarrage.h"
#include "app/Main.h"
#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Fichier_config.h"
#include "core/Regles_telephonie.h"
#include "kit/Page.h"
#include "kit/Pages.h"

// What a user does to a control, in the tables of Banc_pages' checks.
enum class Geste {
  Coche,   // a click on a button
  Choix,   // item `choix` of a combo box picked
  Saisie,  // `texte` typed over the edit's text, then confirmed
};
// How the focus enters a field.
enum class Entree { Tab, Retour_tab, Clic_debut, Clic_milieu, Clic_fin };
constexpr Entree Entrees[] = {Entree::Tab, Entree::Retour_tab, Entree::Clic_debut,
                              Entree::Clic_milieu, Entree::Clic_fin};
inline const char* Nom_entree(Entree e) {
  switch (e) {
    case Entree::Tab:
      return "Tab";
    case Entree::Retour_tab:
      return "Maj+Tab";
    case Entree::Clic_debut:
      return "clic au début";
    case Entree::Clic_milieu:
      return "clic au milieu";
    case Entree::Clic_fin:
      return "clic à la fin";
  }
  return "";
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

  // The focus enters `e` as a user makes it: Tab from the control before it
  // in the Tab order, Shift+Tab from the one after it, or a click at its
  // start, middle or end while another control has the focus; controls of
  // `zone` only (the window of `e` when null), which must be active. False
  // when `zone` has no control to start from that way, or the focus did not
  // get there (a failure then).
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
    const bool clic = entree != Entree::Tab && entree != Entree::Retour_tab;
    QWidget* depart = clic ? (voisin(true) ? voisin(true) : voisin(false))
                           : voisin_dans_l_ordre(entree == Entree::Tab);
    if (!depart) return false;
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
      case Entree::Clic_debut:
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(3, y));
        break;
      case Entree::Clic_milieu:
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() / 2, y));
        break;
      case Entree::Clic_fin:
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 3, y));
        break;
    }
    EXPECT_TRUE(e->hasFocus()) << Nom_entree(entree) << " n'atteint pas "
                               << e->objectName().toStdString() << " (depuis "
                               << depart->objectName().toStdString() << ")";
    return e->hasFocus();
  }

  // Every masked field of `fenetre` (on each tab of its tab controls), that
  // is shown and enabled, is entered in each way of Entrees, a value shorter
  // than the field typed in it, and left by Tab. Then the field shows the
  // value typed (as its kind shows it) and, when `ecrit_image`, the bytes
  // that changed are the value typed, read by the field's own codec, and
  // nothing else. A masked field shown but disabled fails: the caller
  // prepares the window so that each can be reached. Returns the names of
  // the fields checked.
  QStringList Verifie_saisies_masquees(QWidget* fenetre, bool ecrit_image = true) {
    QStringList vus;
    QWidget* w = fenetre->window();
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    Sur_chaque_onglet(fenetre, [&] {
      for (QLineEdit* e : fenetre->findChildren<QLineEdit*>()) {
        if (e->inputMask().isEmpty() || !e->isVisible() || vus.contains(e->objectName())) continue;
        SCOPED_TRACE(Chemin_controle(e));
        vus << e->objectName();
        EXPECT_TRUE(e->isEnabled()) << "champ masqué désactivé";
        if (!e->isEnabled()) continue;
        const Genre_masque* g = Genre(e->inputMask());
        if (!g) {
          ADD_FAILURE() << "masque sans règle de vérification : " << e->inputMask().toStdString();
          continue;
        }
        int n = 0;
        for (Entree entree : Entrees) {
          SCOPED_TRACE(Nom_entree(entree));
          // A value of the list that the field does not show already.
          QString tape = g->valeurs[n++ % g->valeurs.size()];
          while (g->lit(Texte_masque(e)) == g->lit(tape))
            tape = g->valeurs[n++ % g->valeurs.size()];
          if (!Entre(e, entree, fenetre)) continue;
          const auto avant = Image();
          QTest::keyClicks(e, tape);
          QTest::keyClick(e, Qt::Key_Tab);
          EXPECT_FALSE(e->hasFocus());
          EXPECT_EQ(g->lit(Texte_masque(e)).toStdString(), g->lit(tape).toStdString())
              << "tapé " << tape.toStdString() << ", montré " << Texte_masque(e).toStdString();
          if (!ecrit_image) continue;
          const std::vector<int> d = Differences(avant);
          if (d.empty()) {
            ADD_FAILURE() << "tapé " << tape.toStdString() << ", rien stocké";
            continue;
          }
          EXPECT_LE(d.back() - d.front(), g->taille - 1) << "octets hors du champ";
          // The field's bytes are a run of `taille` that holds every change.
          bool lu = false;
          for (int o = d.back() - g->taille + 1; o <= d.front() && !lu; ++o)
            lu = o >= 0 && g->stocke(Octets_config() + o) == g->lit(tape);
          EXPECT_TRUE(lu) << "tapé " << tape.toStdString() << ", stocké autre chose";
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
  // the value its `taille` bytes store, both in one form.
  struct Genre_masque {
    QStringList masques;
    QStringList valeurs;
    int taille;
    std::function<QString(const QString&)> lit;
    std::function<QString(const uint8_t*)> stocke;
  };
  static const Genre_masque* Genre(const QString& masque) {
    static const auto octet = [](const QString& t) {
      return QString::number(t.trimmed().isEmpty() ? 0 : t.simplified().remove(u' ').toInt());
    };
    static const auto tel = [](const QString& t) {
      uint8_t n[8];
      Texte_vers_tel(t, n);
      return Tel_vers_texte(n);
    };
    static const std::vector<Genre_masque> genres = {
        {{QStringLiteral("000")},
         {"7", "42", "3", "19", "8", "5"},
         1,
         octet,
         [](const uint8_t* p) { return QString::number(*p); }},
        {{QStringLiteral("xxxxxxxxxxxxxxxx;.")},
         {"0145", "12", "3617", "+33", "0-17", "99"},
         8,
         tel,
         [](const uint8_t* p) { return Tel_vers_texte(p); }},
        // A code is five digits: fewer keep the stored code.
        {{QStringLiteral("00000;_"), QStringLiteral("99999;_"), QStringLiteral("99999;.")},
         {"13579", "24680", "11223", "90817", "55501", "31415"},
         3,
         [](const QString& t) { return t; },
         [](const uint8_t* p) { return Code_vers_texte(p); }},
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
    for (const Genre_masque& g : genres)
      if (g.masques.contains(masque)) return &g;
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
