// Help window: a fixed modal dialog with a read-only text `Memo1` and a bold
// "OK" button `LMDButton1` that closes it, shown through the dialog service
// (so tests script it).
//
//   class TForm_info_Syslog : public Fenetre_aide {
//     TForm_info_Syslog(QWidget* parent = nullptr)
//         : Fenetre_aide("Form_info_Syslog", "Form_info_Syslog",
//                        {{805, 254}, {48, 24, 721, 161}, {368, 208}}, parent) {
//       Ecrit_lignes({...});
//     }
//   };
//
//   // "?" of a page: a new window owned by the page, its caption set, shown
//   // modally; freed with the page.
//   Ouvre_aide<TForm_info_Syslog>(this, "Informations sur les fonctionnalités SYSLOG");
//
// The windows that start-up creates stay in their globals and are freed at
// exit by start-up alone; a page never stores its own windows there.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

struct Disposition_aide {
  QSize client{520, 420};        // client area, fixed
  QRect memo{16, 16, 488, 348};  // Memo1
  QPoint bouton{222, 380};       // LMDButton1, 75 x 25
  bool centree = true;           // centred on the screen when shown
  bool defilement = false;       // vertical scroll bar always shown
};

class Fenetre_aide : public QDialog {
  Q_OBJECT
 public:
  Fenetre_aide(const QString& nom, const QString& titre, const Disposition_aide& disposition,
               QWidget* parent = nullptr);
  Fenetre_aide(const QString& nom, const QString& titre, QWidget* parent = nullptr)
      : Fenetre_aide(nom, titre, Disposition_aide{}, parent) {}

  // The text of Memo1, whole or line by line (an empty entry is an empty line).
  void Ecrit_texte(const QString& texte);
  void Ecrit_lignes(const QStringList& lignes);
  QPlainTextEdit* Texte() const { return Memo1; }
  QPushButton* Bouton_ok() const { return LMDButton1; }

  // A picture of the program's resources stretched over `place`, with a
  // centred caption under it when `legende` is not empty.
  QLabel* Ajoute_image(const QString& nom, const QString& image, const QRect& place,
                       const QString& legende = {});

  // Shows the window modally (centred when its layout says so) and returns
  // once "OK" or the close box ends it; the window is hidden, not freed.
  int Montre();

 private:
  QPlainTextEdit* Memo1;
  QPushButton* LMDButton1;
  bool centree_;
};

// A "?" button of `page`: creates a new T owned by the page (freed with it),
// sets its caption, shows it modally and returns it once closed.
template <class T>
T* Ouvre_aide(QWidget* page, const QString& titre) {
  auto* f = new T(page);
  f->setWindowTitle(titre);
  f->Montre();
  return f;
}
