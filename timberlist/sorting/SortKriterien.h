// The criteria the sort dialogs offer, in their order: "None" (-1), then the column types 1 to 24
// by their texts ("Description" ... "List Position number").
#pragma once

class CComboBox;

// Fills the list with the criteria's texts, each carrying its type, "None" first when asked.
void FuelleKriterien(CComboBox& liste, bool bMitKeinem);
// Selects the criterion of the type; answers whether the list holds it.
bool WaehleKriterium(CComboBox& liste, int nTyp);
// The type of the selected criterion; -1 for "None" or no selection.
int GewaehltesKriterium(const CComboBox& liste);
