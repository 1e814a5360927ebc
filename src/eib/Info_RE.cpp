/*
 * Help window laid out by Disposition_eib(false), so the system places it; it shows Texte_info_RE.
 * The global pointer starts null.
 */
#include "eib/Info_RE.h"

#include "eib/Disposition_aide_eib.h"
#include "eib/Textes_aide_EIB.h"

TForm_Info_RE* Form_Info_RE = nullptr;

TForm_Info_RE::TForm_Info_RE(QWidget* parent)
    : Fenetre_aide(QStringLiteral("Form_Info_RE"), QStringLiteral("Form_Info_RE"),
                   Disposition_eib(false), parent) {
  Ecrit_texte(Texte_info_RE());
}
