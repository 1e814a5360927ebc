/*
 * Help window laid out by Disposition_eib(false), so the system places it; it shows
 * Texte_info_EmE. The global pointer starts null.
 */
#include "eib/Info_EmE.h"

#include "eib/Disposition_aide_eib.h"
#include "eib/Textes_aide_EIB.h"

TForm_Info_EmE* Form_Info_EmE = nullptr;

TForm_Info_EmE::TForm_Info_EmE(QWidget* parent)
    : Fenetre_aide(QStringLiteral("Form_Info_EmE"), QStringLiteral("Form_Info_EmE"),
                   Disposition_eib(false), parent) {
  Ecrit_texte(Texte_info_EmE());
}
