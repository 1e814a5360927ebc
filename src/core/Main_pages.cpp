// Page menus of the main window.
#include "core/Main.h"

void TMainForm::RadioButton_InstClick() {}
void TMainForm::RadioButton_UtilClick() {}
void TMainForm::PageControl2Change() {}
void TMainForm::PageControl1Change() {}
void TMainForm::Reouvre_page() {}
void TMainForm::Changer_utilClick() {}
void TMainForm::FiltrageClick() {}
