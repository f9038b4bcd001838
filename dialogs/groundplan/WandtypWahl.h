// The wall-type choice of the ground-plan dialogs: the layer database's build-up tree for a list
// kind, the current type preselected.
#pragma once

class CStringEdit;
class CWnd;
class String;

// List kinds of the wall-type choice.
inline constexpr int kWandtypenInnen = 0;
inline constexpr int kWandtypenAussen = 1;
inline constexpr int kBodentypen = 2;

// A chosen type becomes the value (entered and changed) and the edit's text, marked changed; the
// value stays when nothing is chosen. Answers whether a type was chosen.
bool WaehleWandtyp(int nListe, CWnd* pParent, String& typ, CStringEdit& edit);
