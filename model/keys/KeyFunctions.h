// The shared key and test functions of stored objects, which queries and sort terms call by
// address. A key function fills the key and answers TRUE when the object has one; a test function
// answers a question about the object. Each recognises objects by their class (derived classes
// count too) and tries its classes in a fixed order: the first that applies decides, except where
// noted that a missing value lets it try the next.
//
// Numbering sorts the members of one kind (KeyNameID) by KeyTraegerNummer first: rafters (1203)
// and cleats (40015) then by KeyDachstufe, KeyTeilungsPosition and KeyLaengsAnfang, purlins (40006)
// and lap-jointed purlins (2601) by KeyHoehe; machinings sort by KeyBearbeitungsNummer. Every term
// ascends. Where those can tie between distinct members, KeyAchsAnfang follows them, so that the
// names stay with the places over a reopen or a recalculation, which change the store order.
#pragma once

#include "platform/base/String.h"

class CGeschoss;
class CPunkt;
class CRefObject;
class CTeilung;
class CTraegerFlaeche;

// Any object: the language-text id that names its kind, 0 for none. Always TRUE.
BOOL KeyNameID(CRefObject* pObject, unsigned long* pKey);
// A member: its kind as the user sees it.
BOOL KeyBenutzerBezeichnung(CRefObject* pObject, unsigned long* pKey);
// A member with a sill pattern: the sill's kind-name id.
BOOL KeySchwellenNameID(CRefObject* pObject, unsigned long* pKey);
// A machining: its creation number.
BOOL KeyBearbeitungsNummer(CRefObject* pObject, int* pKey);
// A member on a roof carrier plane: 0 for kinds 1 and 3, 1 for a sprocket plane, the index of the
// plane's definition in its chain plus 1 for a following plane.
BOOL KeyDachstufe(CRefObject* pObject, int* pKey);
// The division of a member's division position, of a division point that has one (else the next
// class is tried), of a division position, of a tie-beam trimmer's carrier plane; else null.
BOOL KeyTeilung(CRefObject* pObject, const CTeilung** pKey);
// The position value of a division point, a division position, a member's division position or a
// strut trestle.
BOOL KeyTeilungsPosition(CRefObject* pObject, double* pKey);
// The reference height of an orthogonal member on a surface position, or a tie-beam division's
// height.
BOOL KeyHoehe(CRefObject* pObject, double* pKey);
// The carrier plane of a member (its first, else its second), a division position, a division, a
// surface position or an opening; a missing plane tries the next class; else null.
BOOL KeyTraegerFlaeche(CRefObject* pObject, const CTraegerFlaeche** pKey);
// A member's second carrier plane; else null.
BOOL KeyZweiteTraegerFlaeche(CRefObject* pObject, const CTraegerFlaeche** pKey);
// The carrier-plane number of a member (always, 0 without a plane, so that it sorts first), of a
// division or bracing band with a carrier plane, or of a face of the building's carrier body.
BOOL KeyTraegerNummer(CRefObject* pObject, int* pKey);
// The storey of a bearer position's member or of floor plates (always, even null); of another
// member's carrier plane, an opening's or a division point's (only when not null); else null.
BOOL KeyGeschoss(CRefObject* pObject, const CGeschoss** pKey);
// For a member of a division: where its body begins along its length direction.
BOOL KeyLaengsAnfang(CRefObject* pObject, double* pKey);
// Where the axis of a member's body begins (the start of CHolz::GetAchse), or of a position's
// first member; none without a body.
BOOL KeyAchsAnfang(CRefObject* pObject, CPunkt* pKey);
// The name of a member, or of a strut trestle's first member.
BOOL KeyBezeichnung(CRefObject* pObject, CString* pKey);

// Members whose cross-section record has material code 2.
BOOL IstHolzWerkstoff2(CRefObject* pObject);
// Round rafters, round logs and first round rafters.
BOOL IstRundholz(CRefObject* pObject);
// Members made by a surface position, and by an edge position.
BOOL IstHolzAnFlaeche(CRefObject* pObject);
BOOL IstHolzAnKante(CRefObject* pObject);
// Members, positions, openings and division points in the roof, on a joist layer, in a wall.
BOOL IstImDach(CRefObject* pObject);
BOOL IstInBalkenlage(CRefObject* pObject);
BOOL IstInWand(CRefObject* pObject);
// Members on a layer plane (kinds 14 to 16) or in a wall; FALSE on any failure.
BOOL IstInWandOderSchicht(CRefObject* pObject);
// The six kinds of CAD drawing objects.
BOOL IstCadObjekt(CRefObject* pObject);
