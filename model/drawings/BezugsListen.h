// CBezugsListen: the model objects a drawing is about, by kind: members, dormers, strut trestles,
// carrier planes, planes and storeys. Drawings and the identifiers of their areas keep them; the
// entries point without owning, and an entry whose object dies stays in place, empty.
#pragma once

#include "core/FeldPtr.h"
#include "geometry/ObjEbene.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/Geschoss.h"
#include "model/members/Holz.h"
#include "model/openings/Gaupe.h"
#include "model/trusses/StrebenBock.h"

class CBezugsListen
{
public:
    CBezugsListen() = default;
    CBezugsListen(const CBezugsListen& other) { *this = other; }
    CBezugsListen& operator=(const CBezugsListen& other);

    // Empties the six lists.
    void LeereListen();
    // The member, dormer, trestle and carrier-plane lists, in the order every stored form holds
    // them.
    void SerializeHolzListen(CArchive& ar);

    Feld_Ptr<CHolz> m_Hoelzer;
    Feld_Ptr<CGaupe> m_Gaupen;
    Feld_Ptr<CStrebenBock> m_StrebenBoecke;
    Feld_Ptr<CTraegerFlaeche> m_TraegerFlaechen;
    Feld_Ptr<CObjEbene> m_Ebenen;
    Feld_Ptr<CGeschoss> m_Geschosse;
};
