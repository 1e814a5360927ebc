// Page kit: what every installation and user programming page shares.
//
//   class TForm_Inst_Noms : public TPage {
//    public:
//     explicit TForm_Inst_Noms(QWidget* parent = nullptr)
//         : TPage({4, "ID_HLP_INST_NOMS"}, Form_Inst_Noms, parent) {
//       ...build controls, Survol_page().Decrit(...)...
//       Garde_chargement g(Chargement);
//       ...fill controls from Config_centrale...
//     }
//     void Edit_nomChange() { if (Chargement) return; ...write Config_centrale... }
//   };
//
// Creation records the help topic in Id_aide, closes the open page
// (Ferme_page_active), records the id in Page_active and declares the window
// so that Ferme_page_active can close it. Closing sets Page_active to 0,
// nulls the form variable and frees the window (its MDI sub-window).
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;

// Loading guard: set while code fills controls; change handlers return at
// once while it is set (`if (Chargement) return;`). Nests.
class Drapeau_chargement {
 public:
  bool actif() const { return niveau_ > 0; }
  explicit operator bool() const { return actif(); }

 private:
  friend class Garde_chargement;
  int niveau_ = 0;
};

// Sets the guard for its lifetime.
class Garde_chargement {
 public:
  explicit Garde_chargement(Drapeau_chargement& d) : d_(d) { ++d_.niveau_; }
  ~Garde_chargement() { --d_.niveau_; }
  Garde_chargement(const Garde_chargement&) = delete;
  Garde_chargement& operator=(const Garde_chargement&) = delete;

 private:
  Drapeau_chargement& d_;
};

// Hover texts: the mouse entering or moving over a described object writes
// its description into the main window's information line and gives its
// panel a lowered bevel (QFrame::Sunken); every other declared panel is
// flat (QFrame::Plain). Leaving a panel flattens it.
class Survol : public QObject {
  Q_OBJECT
 public:
  explicit Survol(QObject* parent = nullptr);

  // `panneau`, when given, is the panel that gets the lowered bevel; it is
  // declared as a panel. Describing an object again replaces its entry.
  void Decrit(QWidget* objet, const QString& texte, QFrame* panneau = nullptr);
  // The text is computed at each hover (live names, states).
  void Decrit(QWidget* objet, std::function<QString()> texte, QFrame* panneau = nullptr);
  // A panel that takes part in the bevel changes without a text of its own.
  void Declare_panneau(QFrame* panneau);

 protected:
  bool eventFilter(QObject* objet, QEvent* ev) override;

 private:
  struct Entree {
    QWidget* objet;
    std::function<QString()> texte;
    QFrame* panneau;
  };
  void Survole(const Entree& e);
  std::vector<Entree> entrees_;
  // The described object that took the last move, and that move.
  QPointer<QWidget> dernier_;
  QPointF position_dernier_;
  quint64 moment_dernier_ = 0;
  std::vector<QFrame*> panneaux_;
};

// Identity of a page: its id in Page_active and its help topic.
struct Fiche_page {
  int id = 0;
  QString aide;  // empty: the page records no help topic of its own
  // False for a window that closes the open page but records no id (the
  // photo-screen gallery).
  bool enregistre = true;
};

class TPage : public QWidget {
  Q_OBJECT
 public:
  // Runs the creation contract. `variable` is the page's form variable
  // (Form_Inst_Noms...): nulled when the page closes or is destroyed.
  template <class T>
  TPage(const Fiche_page& fiche, T*& variable, QWidget* parent = nullptr) : TPage(fiche, parent) {
    Efface_variable_ = [&variable, this] {
      if (variable && static_cast<TPage*>(variable) == this) variable = nullptr;
    };
  }
  TPage(const Fiche_page& fiche, QWidget* parent = nullptr);
  ~TPage() override;

  int Id() const { return Fiche_.id; }
  const Fiche_page& Fiche() const { return Fiche_; }

  // The hover filter of the page.
  Survol& Survol_page() { return *Survol_; }

  // Loading guard of the page.
  Drapeau_chargement Chargement;

 protected:
  // The page's own close handler, run first when it closes.
  virtual void FormClose() {}
  void closeEvent(QCloseEvent* e) override;

 private:
  void Oublie();
  Fiche_page Fiche_;
  Survol* Survol_ = nullptr;
  std::function<void()> Efface_variable_;
  bool Oubliee_ = false;
};

// Controls that a page shows or hides as its record asks keep their room
// while hidden: the controls around them never move under the mouse.
void Garde_place(std::initializer_list<QWidget*> controles);
// A caption or value panel wide enough for the widest of the texts it may
// show: a new text moves nothing around it.
void Largeur_des_textes(QLabel* l, const QStringList& textes);

// Frees a window that closes: through its MDI sub-window when it has one (a
// no-op while that sub-window is the one closing), else itself, later.
void Libere_fenetre(QWidget* fenetre);

// Text of a masked edit position by position, a blank in each empty
// position, whatever its echo mode (QLineEdit::text() drops empty positions).
QString Texte_masque(QLineEdit* edit);
