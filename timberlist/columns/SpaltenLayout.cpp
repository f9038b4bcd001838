/*
 * Writes the column records to a layout file and reads them back, relying on CSpalte for each
 * single record. The records carry no type number, so their place in the file alone tells which
 * column they belong to, and both loops must run in the same order.
 */
#include "timberlist/columns/SpaltenLayout.h"

#include "timberlist/columns/Spalten.h"
#include "timberlist/utility/BinaerDatei.h"

bool SchreibeLayout(const CString& strPfad, const CQvSpalten& spalten)
{
    return SchreibeBinaerDatei(strPfad,
                               [&](std::FILE* pDatei)
                               {
                                   for (int nTyp = 0; nTyp < CSpalte::kTypen; ++nTyp)
                                       if (!spalten[nTyp].WriteLayout(pDatei))
                                           return false;
                                   return true;
                               });
}

bool LeseLayout(const CString& strPfad, const CQvSpalten& profil, CQvSpalten& spalten)
{
    const CBinaerDatei datei(strPfad, "rb");
    if (!datei.m_pDatei)
        return false;
    // Starting from the caller's columns brings their fonts along, which ReadLayout does not
    // change.
    CQvSpalten gelesen = spalten;
    for (int nTyp = 0; nTyp < CSpalte::kTypen; ++nTyp)
    {
        if (!gelesen[nTyp].ReadLayout(datei.m_pDatei))
            return false;
        // This must come before the check of the positions, since the profile's record brings its
        // own position; if another record already holds it, the whole file is refused.
        if (gelesen[nTyp].m_strTitel.IsEmpty())
            gelesen[nTyp] = profil[nTyp];
    }
    if (!gelesen.HasValidPositions())
        return false;
    spalten = gelesen;
    return true;
}
