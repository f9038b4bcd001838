/*
 * Walks, searches, fills and empties a division's positions through POSITION iterators, which
 * GetNext moves on past the node it returns. The searches therefore keep the node before they
 * step, since that is the one to give back or to insert before. SortiereEin relies on the list
 * being in order already, so a position whose value changes has to be taken out and put in again.
 */
#include "model/computation/TeilungsListe.h"

#include "core/SwallowExceptions.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"

CTeilungsListe::CTeilungsListe(CTeilung* pTeilung) : m_pTeilung(pTeilung) {}

CTeilungsPunkt* CTeilungsListe::ErsterPunkt(POSITION& pos) const
{
    pos = GetHeadPosition();
    return NaechsterPunkt(pos);
}

CTeilungsPunkt* CTeilungsListe::NaechsterPunkt(POSITION& pos) const
{
    while (pos)
        if (const CTeilungsPosition* pPosition = GetNext(pos); pPosition && pPosition->GetTeilungsPunkt())
            return pPosition->GetTeilungsPunkt();
    return nullptr;
}

POSITION CTeilungsListe::FindeKnoten(const CTeilungsPosition* pPosition) const
{
    for (POSITION pos = GetHeadPosition(); pos;)
    {
        const POSITION knoten = pos;
        if (GetNext(pos) == pPosition)
            return knoten;
    }
    return nullptr;
}

POSITION CTeilungsListe::SortiereEin(CTeilungsPosition* pPosition)
{
    const double dWert = pPosition->GetPosition();
    for (POSITION pos = GetHeadPosition(); pos;)
    {
        const POSITION knoten = pos;
        // Strictly greater, so equal values stay in order of arrival: 2.0 put into 1.0, 2.0, 3.0
        // lands before 3.0 and behind the older 2.0.
        if (GetNext(pos)->GetPosition() > dWert)
            return InsertBefore(knoten, pPosition);
    }
    return AddTail(pPosition);
}

void CTeilungsListe::LoescheAlle()
{
    const CRefPointer<CTeilung> pHalter(m_pTeilung);
    while (CTeilungsPosition* pErste = GetFirst())
    {
        // Keeps the deleted position's address in use, so that the comparison with GetFirst below
        // cannot mistake another object for it.
        const CRefPointer<CTeilungsPosition> pHalter(pErste);
        // Dropped: the walk stops at a position that cannot go, rather than leave the list half walked.
        const bool bGeloescht = SwallowExceptions([&] { CBerechnungsPhasen::Get().LoeschePosition(*pErste); },
                                                  _T("CTeilungsListe::LoescheAlle"));
        // A deletion that failed or left the position in the list would come round again.
        if (!bGeloescht || GetFirst() == pErste)
            return;
    }
}
