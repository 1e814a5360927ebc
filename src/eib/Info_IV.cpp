#include "eib/Info_IV.h"

TForm_Info_IV* Form_Info_IV = nullptr;

TForm_Info_IV::TForm_Info_IV(QWidget* parent) : Fenetre_aide(QStringLiteral("Form_Info_IV"), QStringLiteral("Variables d'entrée EIB"), parent) {}
