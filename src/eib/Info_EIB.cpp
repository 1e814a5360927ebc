/*
 * Help window that opens centred in the shared EIB layout and shows the text from Texte_info_EIB.
 */
#include "eib/Info_EIB.h"

#include "eib/Disposition_aide_eib.h"
#include "eib/Textes_aide_EIB.h"

TForm_Info_EIB::TForm_Info_EIB(QWidget* parent)
    : Fenetre_aide(QStringLiteral("Form_Info_EIB"), QStringLiteral("Form_Info_EIB"),
                   Disposition_eib(true), parent) {
  Ecrit_texte(Texte_info_EIB());
}
