// What the machining picks of the member-editing sheet share: a step's tool made and started with
// the prompt of its tool id, the members of the area offered with their bodies, the viewing
// direction a drawn edge or line is extruded along, and the end of a machining's last step.
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Types.h"

#include <functional>
#include <initializer_list>
#include <vector>

class CArbeitsBereich;
class CArbeitsBlatt;
class CEbene;
class CGraphObjArray;
class CGOWahlMultiPlane;
class CHolz;
class CKante;
class CWZBase;
class CWZGOAuswahlBase;
template <class T> class CWZGraphObjAuswahl;
template <class T> class CWZKantenAuswahl;

// The tool flags of every machining pick: mode 2, and 0x20, which locks the sheet's commands while
// the pick runs.
WORD BearbeitungsWahlOptionen();

// Makes the step's tool and starts it with the prompt of its tool id; null when it did not start
// (it is gone then). A failure on the way is told to the user, with its place under /CATCH.
CWZBase* StarteBearbeitungsWahl(const std::function<CWZBase*()>& mache, LPCTSTR pszWo);

// Calls the function for every member with a body that is the root object of one of the area's
// objects, each member once, in the order of the objects.
void FuerHoelzerMitKoerper(const CArbeitsBereich* pBereich, const std::function<void(CHolz&)>& tun);

// A pick of member parts offers anew the given parts (heads, the whole member) of every member with
// a body of its area that the test lets through (every one without a test); those picked so far stay
// picked and first.
void BieteHolzTeileAn(CWZGraphObjAuswahl<CGOWahlMultiPlane>& wahl, std::initializer_list<int> teile,
                      const std::function<bool(const CHolz&)>& bAnbieten = {});

// A point pick's candidates anew: each corner of the member's body once (the ends of its edges);
// none without a member or body.
void BieteKoerperEckenAn(CWZGOAuswahlBase& wahl, CHolz* pHolz);

// Whether the area offers the edges and circles of its drawing to a pick: it is active and pickable.
bool BietetZeichnungsObjekteAn(const CArbeitsBereich* pBereich);

// An edge pick's candidates anew: the edges of the objects of its area's drawing, when the area
// offers them; none otherwise.
void LadeZeichnungsKanten(CWZKantenAuswahl<CKante>& wahl);

// The direction the area looks along (its third view axis), a direction; the top view's without
// an area.
CPunkt GetBlickrichtung(const CArbeitsBereich* pBereich);

// The member's length direction.
CPunkt LaengsRichtung(const CHolz& holz);

// The member computed anew with its machinings.
void AktualisiereMitBearbeitungen(CHolz& holz);
// The same, then the member's pattern is told that the member was machined by hand.
void AktualisiereVonHandBearbeitet(CHolz& holz);

// The picks of a step that ends become the sheet's selection set of its tool id, and the sheet is
// built anew, so that they show as picked while the next step runs.
void MerkeAuswahl(CArbeitsBlatt& blatt, UINT nToolId);

// The end of a machining's last step on the sheet: the selection sets of the keys go (0: all of
// them), the command is posted again so that the user can go on (none for 0), the sheet is built
// anew.
void SchliesseBearbeitungAb(CArbeitsBlatt* pBlatt, std::initializer_list<UINT> selektionen, UINT nNeustart);

// The head picks an earlier step handed on, those whose member is alive, in their order.
std::vector<CGOWahlMultiPlane*> GewaehlteKoepfe(const CGraphObjArray* pArray);
// Whether the member runs along the plane, so that the plane cuts no head of it.
bool LaeuftParallel(const CHolz& holz, const CEbene& ebene);
