/*
 * Supplies the answer that holds while no other cut is installed: callers get the uncut faces
 * themselves, not copies, through the same call.
 */
#include "model/carriers/DachSchnittDienste.h"

#include "model/carriers/TraegerFlaeche.h"

void CDachSchnittDienste::SchneideMitDaechern(CRefObjectArray<CDachKoerper>& /*dach*/,
                                              const CRefObjectArray<CTraegerFlaeche>& flaechen,
                                              CRefObjectArray<CTraegerFlaeche>& teile,
                                              CKennungsObject* /*pBesitzer*/, BOOL /*bBesitzerSchicht*/,
                                              int /*nSchichtCode*/) const
{
    // Emptied before flaechen is read, so the two must be different arrays.
    teile.RemoveAll();
    VereinigeTraegerArrays(teile, flaechen);
}

void VereinigeTraegerArrays(CRefObjectArray<CTraegerFlaeche>& flaechen,
                            const CRefObjectArray<CTraegerFlaeche>& dazu)
{
    // The bound is read anew on each pass, so an array must not be joined to itself.
    for (int i = dazu.m_nBase; i <= dazu.GetUpperBound(); ++i)
        flaechen.Add(dazu.GetAt(i));
}
