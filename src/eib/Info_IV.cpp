/*
 * Centred help window in the shared EIB layout showing Texte_info_IV. The global pointer starts
 * null.
 */
#include "eib/Info_IV.h"

#include "eib/Disposition_aide_eib.h"
#include "eib/Textes_aide_EIB.h"

TForm_Info_IV* Form_Info_IV = nullptr;

TForm_Info_IV::TForm_Info_IV(QWidget* parent)
    : Fenetre_aide(QStringLiteral("Form_Info_IV"), QStringLiteral("Form_Info_IV"),
                   Disposition_eib(true), parent) {
  Ecrit_texte(Texte_info_IV());
}
