#include "eib/Info_RE.h"

TForm_Info_RE* Form_Info_RE = nullptr;

TForm_Info_RE::TForm_Info_RE(QWidget* parent) : Fenetre_aide(QStringLiteral("Form_Info_RE"), QStringLiteral("Réception d'états EIB"), parent) {}
