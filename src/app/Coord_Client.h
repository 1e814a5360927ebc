// Customer data dialog: the 13 texts of Fiche_client and the system name of
// the image. Every keystroke is stored at once; there is no cancel.
#pragma once

#include <QDialog>

class QFrame;
class QLineEdit;
class QPushButton;

constexpr int Nb_champs_client = 13;

class TForm_Coord_Client : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_Coord_Client(QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;
  QLineEdit* Societe = nullptr;              // Nom_systeme of the image
  QLineEdit* Champs[Nb_champs_client] = {};  // in record order, Champs[0] is Nom
  QLineEdit* Nom = nullptr;
  QPushButton* Ok = nullptr;

 public slots:
  void NomChange();
  void SocieteChange();
  // Change handler of the other record fields.
  void ChampChange(int index);
};
