// Bays of a timber-frame wall for the tests of bay members: the wall planes, a bay of given ranges
// with its face, and a stud that knows the bays on either side of it.
#pragma once

#include "geometry/tests/FlaecheTestHilfen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerGefach.h"
#include "model/members/Holz.h"
#include "model/tests/TraegerTestHilfen.h"

namespace gefach_test
{
// A wall plane of the frame at o whose x axis runs along u, z up.
inline CRefPointer<CTraegerFlaeche> Wandebene(const CPunkt& o = CPunkt(0, 0, 0),
                                              const CPunkt& u = CPunkt(1, 0, 0))
{
    CRefPointer<CTraegerFlaeche> t = TraegerRechteck(0, 8, 0, 4, o, u, CPunkt(0, 0, 1));
    t->SetBezugspunkt(o);
    return t;
}

// The bay [A, C] along the wall and [B, D] in height, with its face in the plane's frame, in the
// plane's list of bays at that column and row.
inline CRefPointer<CGefach> Gefach(CTraegerFlaeche* pTraeger, double A, double B, double C, double D,
                                   int nSpalte = 0, int nZeile = 0)
{
    CRefPointer<CGefach> g(new CGefach);
    g->Traeger = pTraeger;
    g->XVon = A;
    g->ZVon = B;
    g->XBis = C;
    g->ZBis = D;
    g->Spalte = nSpalte;
    g->Zeile = nZeile;
    if (A < C && B < D)
        g->Flaeche = FlaecheAus({{A, 0, B}, {C, 0, B}, {C, 0, D}, {A, 0, D}});
    if (pTraeger)
        pTraeger->AddGefach(g);
    return g;
}

// A stud with the bays beside it on either side, lowest first.
class Stiel : public CHolz
{
public:
    void GetNachbarGefache(CRefObjectArray<CGefach>& links, CRefObjectArray<CGefach>& rechts,
                           const CTraegerFlaeche*) const override
    {
        for (int i = m_links.m_nBase; i <= m_links.GetUpperBound(); ++i)
            links.Add(m_links.GetAt(i));
        for (int i = m_rechts.m_nBase; i <= m_rechts.GetUpperBound(); ++i)
            rechts.Add(m_rechts.GetAt(i));
    }
    CRefObjectArray<CGefach> m_links, m_rechts;
};
} // namespace gefach_test
